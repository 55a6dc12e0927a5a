/*
 * Turns toolbar presses and PopMen choices into moves of ADOTable1's current row: the first button
 * goes to the first row, the other buttons locate by section number, and the menu entries locate
 * by name. choose and press dispatch on the handler value the entry or button carries.
 */
#include "navigation/jumps.h"

#include "navigation/navigatorview.h"
#include "navigation/popmenentries.h"
#include "navigation/sectionindex.h"
#include "navigation/toolbarbuttons.h"
#include "store/konfigtable.h"

namespace kelvane {

Jumps::Jumps(KonfigTable& adoTable1, const SectionIndex& sections, NavigatorView& view)
    : adoTable1_(adoTable1)
    , sections_(sections)
    , view_(view) {}

void Jumps::dxBarButton1Click() {
    adoTable1_.first();
}

void Jumps::dxBarButton2Click(const QString& caption) {
    // The caption is mapped to a section number by NumRazdel, and the row is looked up by that
    // number's decimal text in the num column; the tree then takes the focus, which the name
    // lookups of the menu entries leave alone.
    const std::int32_t n = sections_.NumRazdel(caption);
    adoTable1_.locate(QStringLiteral("num"), QString::number(n), {true, true});
    view_.focusTree();
}

void Jumps::locateName(const QString& name) {
    // Searches the name column with different options from the num lookup; every menu handler ends
    // here.
    adoTable1_.locate(QStringLiteral("name"), name, {true, false});
}

void Jumps::MenuItem2Click(const QString& caption) {
    locateName(caption);
}

// The fixed names equal their entries' captions; "Планы cчетов" has the Latin c.
void Jumps::N10Click() {
    locateName(QStringLiteral("Планы cчетов"));
}
void Jumps::XDTO1Click() {
    locateName(QStringLiteral("Пакеты XDTO"));
}
void Jumps::Web1Click() {
    locateName(QStringLiteral("Web-сервисы"));
}
void Jumps::WS1Click() {
    locateName(QStringLiteral("WS-ссылки"));
}

void Jumps::choose(const PopMenEntry& entry) {
    switch (entry.handler) {
    case PopMenEntry::Handler::MenuItem2Click:
        MenuItem2Click(entry.caption);
        break;
    case PopMenEntry::Handler::N10Click:
        N10Click();
        break;
    case PopMenEntry::Handler::XDTO1Click:
        XDTO1Click();
        break;
    case PopMenEntry::Handler::Web1Click:
        Web1Click();
        break;
    case PopMenEntry::Handler::WS1Click:
        WS1Click();
        break;
    }
}

void Jumps::press(const ToolbarButton& button) {
    // Every button whose handler is not dxBarButton1Click goes to dxBarButton2Click with its
    // caption.
    if (button.handler == ToolbarButton::Handler::dxBarButton1Click)
        dxBarButton1Click();
    else
        dxBarButton2Click(button.caption);
}

} // namespace kelvane
