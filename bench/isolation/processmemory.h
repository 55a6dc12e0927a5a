#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace kelvane::bench {

inline QList<QByteArray> fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().split('\n');
}

// The peak resident memory of this process in KiB (VmHWM). getrusage keeps a peak across exec,
// which would be the peak of the program that started this process.
inline long peakResidentKiB() {
    for (const QByteArray& line : fileLines(QStringLiteral("/proc/self/status")))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// The largest sum of the proportional resident memory of this process and its children, sampled
// every millisecond while it lives.
class MemorySampler {
public:
    MemorySampler()
        : thread_([this] {
            while (!stop_) {
                peakKiB_ = std::max(peakKiB_.load(), totalKiB());
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }) {}
    ~MemorySampler() { stopped(); }
    MemorySampler(const MemorySampler&) = delete;
    MemorySampler& operator=(const MemorySampler&) = delete;

    long stopped() {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        return peakKiB_;
    }

private:
    static long pssKiB(const QString& process) {
        for (const QByteArray& line :
             fileLines(QStringLiteral("/proc/%1/smaps_rollup").arg(process)))
            if (line.startsWith("Pss:"))
                return line.mid(4).trimmed().split(' ').first().toLong();
        return 0;
    }

    static long totalKiB() {
        long total = pssKiB(QStringLiteral("self"));
        for (const QString& task :
             QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QByteArray& line :
                 fileLines(QStringLiteral("/proc/self/task/%1/children").arg(task)))
                for (const QByteArray& child : line.split(' '))
                    if (!child.trimmed().isEmpty())
                        total += pssKiB(QString::fromLatin1(child.trimmed()));
        return total;
    }

    std::atomic<bool> stop_ = false;
    std::atomic<long> peakKiB_ = 0;
    std::thread thread_;
};

} // namespace kelvane::bench
