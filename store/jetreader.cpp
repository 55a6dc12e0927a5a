#include "store/jetreader.h"

#include "store/error.h"
#include "store/jetpagecheck.h"
#include "store/jettext.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mdbtools.h>
#include <optional>

namespace kelvane {

namespace {

// The catalog, MSysObjects, is defined on this page of every Jet file.
constexpr std::uint32_t CatalogDefinitionPage = 2;

SourceColumn::Kind kindOf(const MdbColumn* column) {
    switch (column->col_type) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return SourceColumn::Kind::Integer;
    case MDB_TEXT:
        return SourceColumn::Kind::Text;
    case MDB_MEMO:
        return SourceColumn::Kind::Memo;
    case MDB_OLE:
        return SourceColumn::Kind::Binary;
    default:
        return SourceColumn::Kind::Other;
    }
}

MdbColumn* columnAt(MdbTableDef* table, int position) {
    return static_cast<MdbColumn*>(g_ptr_array_index(table->columns, static_cast<guint>(position)));
}

// Position of the column of that name (any letter case), or -1.
int columnNamed(MdbTableDef* table, const char* name) {
    for (guint i = 0; i < table->num_cols; ++i)
        if (QString::fromUtf8(columnAt(table, static_cast<int>(i))->name)
                .compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

// Reads the current row's memo value of `column` whole, decoded to UTF-8 page by page as it is
// read. A value never holds more than the file of `fileSize` bytes that it lies in: a longer length
// is damage (and a chain of pages that runs in a circle could otherwise be followed up to that
// length).
QByteArray readMemo(MdbHandle* mdb, MdbColumn* column, std::vector<char>& page, qint64 fileSize) {
    if (column->cur_value_len < MDB_MEMO_OVERHEAD)
        return {};
    unsigned char header[MDB_MEMO_OVERHEAD];
    std::memcpy(header, mdb->pg_buf + column->cur_value_start, MDB_MEMO_OVERHEAD);
    const auto word = static_cast<std::uint32_t>(mdb_get_int32(header, 0));
    const qsizetype length = (word & 0x80000000u) ? column->cur_value_len - MDB_MEMO_OVERHEAD
                                                  : static_cast<qsizetype>(word & 0x3FFFFFFFu);
    if (length > fileSize)
        throw Error(QStringLiteral("Значение столбца %1 длиной %2 байт больше самого файла")
                        .arg(QString::fromUtf8(column->name))
                        .arg(length));
    JetTextDecoder text(length);
    qsizetype read = 0;
    column->bind_ptr = page.data();
    for (std::size_t piece = mdb_ole_read(mdb, column, header, MDB_PGSIZE);
         piece > 0 && read < length; piece = mdb_ole_read_next(mdb, column, header)) {
        const qsizetype size = std::min(
            static_cast<qsizetype>(std::min<std::size_t>(piece, MDB_PGSIZE)), length - read);
        text.add(page.data(), size);
        read += size;
    }
    column->bind_ptr = nullptr;
    return text.finish();
}

// The current row's value of the integer column `column`, read from the row's page as libmdb
// would print it: Byte unsigned, Int and Long signed. Nothing when it is NULL (or lies outside the
// page, which only a damaged row does).
std::optional<std::int64_t> readInteger(MdbHandle* mdb, const MdbColumn* column) {
    const int start = column->cur_value_start;
    if (column->cur_value_len == 0)
        return std::nullopt;
    int width = 4;
    if (column->col_type == MDB_BYTE)
        width = 1;
    else if (column->col_type == MDB_INT)
        width = 2;
    if (start < 0 || start > MDB_PGSIZE - width)
        return std::nullopt;
    if (width == 1)
        return mdb_get_byte(mdb->pg_buf, start);
    if (width == 2)
        return static_cast<std::int16_t>(mdb_get_int16(mdb->pg_buf, start));
    return static_cast<std::int32_t>(mdb_get_int32(mdb->pg_buf, start));
}

// The current row's value of the Text column `column`, decoded from the row's page into `text`:
// empty when it is NULL (as libmdb gives it), or lies outside the page.
void readText(MdbHandle* mdb, const MdbColumn* column, std::string& text) {
    const int start = column->cur_value_start;
    const int length = column->cur_value_len;
    if (length <= 0 || start < 0 || start > MDB_PGSIZE - length) {
        text.clear();
        return;
    }
    decodeJetShortText(reinterpret_cast<const char*>(mdb->pg_buf) + start, length, text);
}

// Reads the rows of the opened table `def` (named `table` in messages), as readRows() does.
void readTableRows(MdbHandle* mdb, MdbTableDef* def, const QString& table,
                   const std::vector<int>& positions, const TableSource::RowSink& sink,
                   qint64 fileSize) {
    for (guint i = 0; i < def->num_cols; ++i) {
        columnAt(def, static_cast<int>(i))->bind_ptr = nullptr;
        columnAt(def, static_cast<int>(i))->len_ptr = nullptr;
    }

    struct Read {
        int position;
        MdbColumn* column;
        SourceColumn::Kind kind;
        std::vector<char> buffer; // bind buffer, or one page for memo pieces
        int length = 0;
        std::string text; // a Text value decoded
    };
    std::vector<Read> reads;
    reads.reserve(positions.size());
    for (int position : positions) {
        if (position < 0 || position >= static_cast<int>(def->num_cols))
            throw Error(
                QStringLiteral("В таблице %1 нет столбца номер %2").arg(table).arg(position));
        MdbColumn* column = columnAt(def, position);
        const SourceColumn::Kind kind = kindOf(column);
        if (kind == SourceColumn::Kind::Binary)
            throw Error(QStringLiteral("Столбец %1.%2 двоичный и не читается")
                            .arg(table, QString::fromUtf8(column->name)));
        std::size_t size = 0;
        if (kind == SourceColumn::Kind::Memo)
            size = MDB_PGSIZE;
        else if (kind == SourceColumn::Kind::Other)
            size = mdb->bind_size;
        reads.push_back({position, column, kind, std::vector<char>(size), 0, {}});
    }
    // Integers and texts are read from the row itself instead of through libmdb's printing.
    for (Read& read : reads)
        if (read.kind == SourceColumn::Kind::Other)
            mdb_bind_column(def, read.position + 1, read.buffer.data(), &read.length);

    std::vector<SourceField> fields(reads.size());
    std::vector<QByteArray> memos(reads.size());
    mdb_rewind_table(def);
    while (mdb_fetch_row(def)) {
        for (std::size_t i = 0; i < reads.size(); ++i) {
            Read& read = reads[i];
            SourceField& field = fields[i];
            if (read.kind == SourceColumn::Kind::Memo) {
                memos[i] = readMemo(mdb, read.column, read.buffer, fileSize);
                field = {SourceField::Kind::Text, 0,
                         std::string_view(memos[i].constData(),
                                          static_cast<std::size_t>(memos[i].size()))};
                continue;
            }
            if (read.kind == SourceColumn::Kind::Integer) {
                const std::optional<std::int64_t> value = readInteger(mdb, read.column);
                field = value ? SourceField{SourceField::Kind::Integer, *value, {}} : SourceField{};
                continue;
            }
            if (read.kind == SourceColumn::Kind::Text) {
                readText(mdb, read.column, read.text);
                field = {SourceField::Kind::Text, 0, read.text};
                continue;
            }
            field = {SourceField::Kind::Text, 0,
                     std::string_view(read.buffer.data(), static_cast<std::size_t>(read.length))};
        }
        sink(fields);
    }
    for (Read& read : reads)
        read.column->bind_ptr = nullptr;
    for (Read& read : reads)
        read.column->len_ptr = nullptr;
}

} // namespace

struct JetReader::Impl {
    QString path;
    qint64 fileSize = 0;
    MdbHandle* mdb = nullptr;
    std::optional<std::deque<MdbCatalogEntry>> entries; // the user tables
    std::map<MdbCatalogEntry*, MdbTableDef*> tables;

    int descriptor() const { return fileno(mdb->f->stream); }

    // Reads the catalog, MSysObjects, with the reader's own row reading instead of libmdb's
    // catalog function: that one also decodes every object's property blob, where a damaged
    // length loops for ever, and binds names into buffers smaller than the longest name.
    std::deque<MdbCatalogEntry>& catalog() {
        if (entries)
            return *entries;
        checkTableDefinition(descriptor(), CatalogDefinitionPage, path);
        MdbCatalogEntry catalogEntry{};
        catalogEntry.mdb = mdb;
        catalogEntry.object_type = MDB_TABLE;
        catalogEntry.table_pg = CatalogDefinitionPage;
        MdbTableDef* definition = mdb_read_table(&catalogEntry);
        const auto unreadable = [&] {
            return Error(QStringLiteral("Не удалось прочитать список таблиц файла %1").arg(path));
        };
        if (!definition)
            throw unreadable();
        const auto release = qScopeGuard([&] { mdb_free_tabledef(definition); });
        if (!mdb_read_columns(definition) || definition->columns->len < definition->num_cols)
            throw unreadable();
        std::vector<int> positions;
        for (const char* name : {"Id", "Name", "Type", "Flags"}) {
            const int position = columnNamed(definition, name);
            if (position < 0)
                throw unreadable();
            positions.push_back(position);
        }
        std::deque<MdbCatalogEntry> found;
        readTableRows(
            mdb, definition, QStringLiteral("MSysObjects"), positions,
            [&](const std::vector<SourceField>& fields) {
                if (fields[2].integer != MDB_TABLE || fields[1].text.empty())
                    return;
                MdbCatalogEntry entry{};
                entry.mdb = mdb;
                entry.object_type = MDB_TABLE;
                entry.table_pg = static_cast<unsigned long>(fields[0].integer & 0xFFFFFF);
                entry.flags = static_cast<int>(fields[3].integer);
                const std::size_t length =
                    std::min(fields[1].text.size(), sizeof entry.object_name - 1);
                std::memcpy(entry.object_name, fields[1].text.data(), length);
                if (mdb_is_user_table(&entry))
                    found.push_back(entry);
            },
            fileSize);
        entries = std::move(found);
        return *entries;
    }

    MdbTableDef* table(const QString& name) {
        for (MdbCatalogEntry& found : catalog()) {
            MdbCatalogEntry* entry = &found;
            if (QString::fromUtf8(entry->object_name) != name)
                continue;
            if (const auto opened = tables.find(entry); opened != tables.end())
                return opened->second;
            checkTableDefinition(descriptor(), static_cast<std::uint32_t>(entry->table_pg), path);
            MdbTableDef* table = mdb_read_table(entry);
            if (!table)
                throw Error(QStringLiteral("Не удалось прочитать описание таблицы %1").arg(name));
            if (!mdb_read_columns(table) || table->columns->len < table->num_cols) {
                mdb_free_tabledef(table);
                throw Error(QStringLiteral("Не удалось прочитать столбцы таблицы %1").arg(name));
            }
            tables[entry] = table;
            return table;
        }
        throw Error(QStringLiteral("Таблица %1 не найдена в базе данных").arg(name));
    }
};

JetReader::JetReader(const QString& path)
    : impl_(std::make_unique<Impl>()) {
    impl_->path = path;
    impl_->fileSize = QFileInfo(path).size();
    impl_->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!impl_->mdb)
        throw Error(QStringLiteral("Не удалось открыть базу данных Jet %1").arg(path));
    if (impl_->mdb->f->jet_version != MDB_VER_JET4) {
        mdb_close(impl_->mdb);
        throw Error(QStringLiteral("Файл %1 не является базой данных Jet 4.0").arg(path));
    }
}

JetReader::~JetReader() {
    for (auto& [entry, table] : impl_->tables)
        mdb_free_tabledef(table);
    mdb_close(impl_->mdb);
}

QStringList JetReader::tableNames() const {
    QStringList names;
    for (const MdbCatalogEntry& entry : impl_->catalog())
        names << QString::fromUtf8(entry.object_name);
    return names;
}

std::optional<QString> JetReader::findTable(const QString& name) const {
    for (const QString& found : tableNames())
        if (found.compare(name, Qt::CaseInsensitive) == 0)
            return found;
    return std::nullopt;
}

std::vector<SourceColumn> JetReader::columns(const QString& table) const {
    MdbTableDef* def = impl_->table(table);
    std::vector<SourceColumn> result;
    for (guint i = 0; i < def->num_cols; ++i) {
        const MdbColumn* column = columnAt(def, static_cast<int>(i));
        result.push_back({QString::fromUtf8(column->name), kindOf(column)});
    }
    return result;
}

void JetReader::readRows(const QString& table, const std::vector<int>& positions,
                         const RowSink& sink) {
    readTableRows(impl_->mdb, impl_->table(table), table, positions, sink, impl_->fileSize);
}

} // namespace kelvane
