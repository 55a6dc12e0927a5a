#include "store/jetpagecheck.h"

#include "store/error.h"

#include <QFileInfo>
#include <array>
#include <unistd.h>

namespace kelvane {

namespace {

constexpr qint64 PageSize = 4096;
constexpr unsigned char DataPage = 0x01;
constexpr unsigned char TableDefinitionPage = 0x02;
// Offsets in a table definition page of the row pointers (page << 8 | row) of its maps of used
// and of free pages.
constexpr int UsedPagesMap = 0x37;
constexpr int FreePagesMap = 0x3B;
// On a data page: the row count, then the row offsets (low 13 bits), rows running down from the
// page's end.
constexpr int RowCount = 0x0C;
constexpr int RowOffsets = 0x0E;
constexpr unsigned OffsetMask = 0x1FFF;
// A map is its type byte and the first page number at least.
constexpr unsigned MapMinimum = 5;

using Page = std::array<unsigned char, PageSize>;

std::uint32_t u16(const Page& page, int offset) {
    return page[static_cast<std::size_t>(offset)] |
           static_cast<std::uint32_t>(page[static_cast<std::size_t>(offset) + 1]) << 8;
}

std::uint32_t u32(const Page& page, int offset) {
    return u16(page, offset) | u16(page, offset + 2) << 16;
}

[[noreturn]] void damaged(const QString& path, const QString& where) {
    throw Error(QStringLiteral("Файл %1 повреждён: %2").arg(path, where));
}

Page readPage(int descriptor, std::uint32_t number, const QString& path) {
    Page page;
    const ssize_t count = pread(descriptor, page.data(), page.size(),
                                static_cast<off_t>(number) * static_cast<off_t>(PageSize));
    if (count != static_cast<ssize_t>(page.size()))
        damaged(path, QStringLiteral("ссылка на страницу %1 за концом файла").arg(number));
    return page;
}

// The row that `pointer` names exists on a data page and holds a page map.
void checkMapRow(int descriptor, std::uint32_t pointer, std::uint32_t definition,
                 const QString& path) {
    const std::uint32_t number = pointer >> 8;
    const int row = static_cast<int>(pointer & 0xFF);
    const auto missing = [&] {
        damaged(path, QStringLiteral("описание таблицы на странице %1 ссылается на "
                                     "отсутствующую карту страниц (страница %2, строка %3)")
                          .arg(definition)
                          .arg(number)
                          .arg(row));
    };
    const Page page = readPage(descriptor, number, path);
    if (page[0] != DataPage)
        missing();
    const auto rows = static_cast<int>(u16(page, RowCount));
    if (row >= rows || RowOffsets + 2 * rows > PageSize)
        missing();
    const std::uint32_t start = u16(page, RowOffsets + 2 * row) & OffsetMask;
    const std::uint32_t end =
        row == 0 ? PageSize : u16(page, RowOffsets + 2 * (row - 1)) & OffsetMask;
    if (start < static_cast<std::uint32_t>(RowOffsets + 2 * rows) || end > PageSize ||
        end < start + MapMinimum)
        missing();
}

} // namespace

void checkJetPages(const QString& path) {
    const qint64 size = QFileInfo(path).size();
    if (size < 2 * PageSize)
        throw Error(QStringLiteral("Файл %1 повреждён: его длина %2 байт меньше двух страниц "
                                   "базы данных Jet 4.0 (по %3 байт)")
                        .arg(path)
                        .arg(size)
                        .arg(PageSize));
    if (size % PageSize != 0)
        throw Error(QStringLiteral("Файл %1 повреждён: его длина %2 байт не кратна размеру "
                                   "страницы базы данных Jet 4.0 (%3 байт)")
                        .arg(path)
                        .arg(size)
                        .arg(PageSize));
}

void checkTableDefinition(int descriptor, std::uint32_t page, const QString& path) {
    const Page definition = readPage(descriptor, page, path);
    if (definition[0] != TableDefinitionPage)
        damaged(path, QStringLiteral("страница %1 не является описанием таблицы").arg(page));
    checkMapRow(descriptor, u32(definition, UsedPagesMap), page, path);
    checkMapRow(descriptor, u32(definition, FreePagesMap), page, path);
}

} // namespace kelvane
