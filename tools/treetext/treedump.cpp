/*
 * Turns recorded tree nodes into tab-separated UTF-8 lines, one per node in stored order, and uses
 * escaped so that any node text stays on a single line.
 */
#include "tools/treetext/treedump.h"

#include <vector>

namespace kelvane {

namespace {

QString escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Code points below 32 and the backslash become \xNN with two lowercase hex digits, e.g.
        // tab (9) gives \x09 and backslash (92) gives \x5c; escaping the backslash keeps a literal
        // \x in a text apart from an escape.
        if (c.unicode() < 32 || c == QLatin1Char('\\'))
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

} // namespace

QByteArray dumpNodes(const StoredNodes& nodes) {
    QByteArray out;
    const QChar tab = QLatin1Char('\t');
    // A parent comes before its children, so its depth is known when theirs is asked.
    std::vector<int> depths(static_cast<std::size_t>(nodes.size()));
    for (int i = 0; i < nodes.size(); ++i) {
        const int parent = nodes.parent(i);
        // For example, node 0 with no parent gets depth 0, node 1 under node 0 gets 1, and node 2
        // under node 1 gets 2.
        const int depth = parent < 0 ? 0 : depths[static_cast<std::size_t>(parent)] + 1;
        depths[static_cast<std::size_t>(i)] = depth;
        const NodeLook& look = nodes.look(i);
        const QString line =
            QString::number(i) + tab + QString::number(depth) + tab + escaped(nodes.text(i)) + tab +
            QString::number(look.imageIndex) + tab + QString::number(look.selectedIndex) + tab +
            QString::number(look.stateIndex) + tab + QString::number(look.overlayIndex) + tab +
            QString::number(nodes.data(i)) + QLatin1Char('\n');
        out += line.toUtf8();
    }
    return out;
}

} // namespace kelvane
