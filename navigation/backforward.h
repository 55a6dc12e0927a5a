#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace kelvane {

class KonfigTable;

// Back and forward through the records shown, as a web browser steps through its pages. Every
// drawing reports its record; a step moves the current konfigtree row to the record before or
// after, whose drawing is then not a new step. A new record after stepping back drops the records
// ahead; drawing the record already at the current step again (a repeated click) changes nothing.
class BackForward {
public:
    explicit BackForward(KonfigTable& adoTable1);

    // A record was drawn: `idrec` is its konfigtree id.
    void visited(std::int32_t idrec);

    bool canGoBack() const { return position_ > 0; }
    bool canGoForward() const { return position_ + 1 < static_cast<int>(records_.size()); }
    void back();
    void forward();

    // Runs after every change of what back() and forward() can do.
    void setOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    void step(int to);

    KonfigTable& adoTable1_;
    std::vector<std::int32_t> records_;
    int position_ = -1;
    bool stepping_ = false;
    std::function<void()> onChange_;
};

} // namespace kelvane
