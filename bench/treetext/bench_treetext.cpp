// Reading a stored tree text of 100,000 nodes, against a loop that only decodes its hex pairs.
#include "store/treetext/recordingtreeview.h"
#include "store/treetext/stringtocomponent.h"
#include "tools/builder/storedtree.h"

#include <benchmark/benchmark.h>

namespace {

using kelvane::builder::Node;

// Every node gets the same image index, so the text varies only by names and structure.
Node node(const QString& name) {
    Node result;
    result.name = name;
    result.imageIndex = 7;
    return result;
}

// One root, 100 classes, 99,899 objects below them: 100,000 nodes, stored as the builder writes
// the component text.
const QByteArray& storedText() {
    static const QByteArray text = [] {
        Node root = node(QStringLiteral("Конфигурация"));
        for (int c = 0; c < 100; ++c) {
            Node& group = root.children.emplace_back(node(QStringLiteral("Класс %1").arg(c)));
            // 99 classes of 999 objects and one of 998 give 99,899 objects; with the 100 classes
            // and the root, that makes 100,000 nodes.
            const int objects = c == 99 ? 998 : 999;
            for (int o = 0; o < objects; ++o)
                group.children.push_back(node(QStringLiteral("Объект%1").arg(o)));
        }
        // The reader takes bytes, so the builder's text is converted once here and kept in the
        // static.
        return kelvane::builder::storedTreeText(root).toLatin1();
    }();
    return text;
}

void BM_StringToComponent(benchmark::State& state) {
    const QByteArray& text = storedText();
    for (auto _ : state) {
        // A fresh view in each iteration keeps recorded nodes from piling up across iterations.
        kelvane::RecordingTreeView tree;
        kelvane::StringToComponent(text, tree);
        benchmark::DoNotOptimize(tree.nodes().data());
    }
    // Throughput is counted over the input text, so both benchmarks report comparable bytes per
    // second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * text.size());
}
BENCHMARK(BM_StringToComponent)->Unit(benchmark::kMillisecond);

int hexValue(unsigned char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The floor: one pass turning the hex pairs of the same text into bytes, skipping the rest.
void BM_HexPairsOnly(benchmark::State& state) {
    const QByteArray& text = storedText();
    // Maps each byte to its hex digit value, or -1 for a byte that is not a hex digit; signed char
    // holds the -1.
    signed char table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<signed char>(hexValue(static_cast<unsigned char>(i)));
    // Each output byte consumes two input bytes, so half the text size always suffices.
    QByteArray out(text.size() / 2, Qt::Uninitialized);
    for (auto _ : state) {
        const auto* p = reinterpret_cast<const unsigned char*>(text.constData());
        const auto* end = p + text.size();
        char* o = out.data();
        while (end - p >= 2) {
            const int high = table[p[0]];
            const int low = table[p[1]];
            // A -1 on either side sets the sign bit of the OR, so a non-hex byte moves the scan on
            // by one and pairing restarts; the pair "4A" gives (4 << 4) | 10 = 0x4A.
            if ((high | low) < 0) {
                ++p;
                continue;
            }
            *o++ = static_cast<char>((high << 4) | low);
            p += 2;
        }
        benchmark::DoNotOptimize(o);
        // ClobberMemory makes the writes into out count as observable, so the loop is not removed.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * text.size());
    state.counters["text_MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_HexPairsOnly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
