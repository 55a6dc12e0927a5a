// Stored tree text: parse, decode the node list and apply to a recording tree view, once from the
// whole text and once read in pieces as the program reads a stored text. Any input must end in
// success or in kelvane::Error, never in a crash, a hang or an out-of-bounds access, and both
// readings must end alike. The input's length chooses the size of the pieces, so that the seeds
// stay texts as stored.
#include "store/error.h"
#include "store/treetext/recordingtreeview.h"
#include "store/treetext/stringtocomponent.h"

#include <QByteArray>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace {

struct Outcome {
    QStringList log;
    int nodes = 0;
    QString error;
    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(const std::function<void(kelvane::RecordingTreeView&)>& apply) {
    kelvane::RecordingTreeView tree;
    Outcome outcome;
    try {
        apply(tree);
    } catch (const kelvane::Error& error) {
        outcome.error = error.message();
    }
    outcome.log = tree.log();
    outcome.nodes = tree.nodes().size();
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto piece = static_cast<qsizetype>(1 + size % 4222); // across a window's 4096 bytes
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Outcome whole = outcomeOf(
        [&](kelvane::RecordingTreeView& tree) { kelvane::StringToComponent(text, tree); });
    const Outcome inPieces = outcomeOf([&](kelvane::RecordingTreeView& tree) {
        qsizetype at = 0;
        kelvane::StringToComponent(
            [&](QByteArray& out) {
                if (at >= text.size())
                    return false;
                out.append(text.mid(at, piece));
                at += piece;
                return true;
            },
            text.size(), tree);
    });
    if (!(whole == inPieces))
        __builtin_trap();
    return 0;
}
