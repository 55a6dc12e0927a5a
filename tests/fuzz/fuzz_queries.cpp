// Values that reach the queries, the locates and the drawing routines: numbers of any size and
// sign, empty names, quotes and SQL metacharacters. The query texts join numbers only and names
// go through locate, so nothing here may fail other than with kelvane::Error.
#include "diagram/surfaceclicks.h"
#include "navigation/errorsink.h"
#include "navigation/headlessview.h"
#include "navigation/openedconfiguration.h"
#include "store/error.h"
#include "store/query.h"
#include "tools/builder/configuration.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <array>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>

namespace {

// Discards error messages, so errors raised during a run are not shown anywhere.
class NoErrorBox : public kelvane::ErrorSink {
public:
    void showError(const QString&) override {}
};

// The names include an apostrophe, a double quote followed by SQL text, and % and _, so that
// locates and queries receive such values from the data itself.
const char* const Description = "Конф | Configuration\n"
                                "  Общие | CommonNode\n"
                                "    Роли | Roles\n"
                                "      Админ'истратор | Role\n"
                                "  Справочники | Catalogs\n"
                                "    Товары\" ; DROP TABLE konfigtree; -- | Catalog\n"
                                "      Реквизиты | AttributesGroup\n"
                                "        Цена | Attribute type=Ч imageindextype=2\n"
                                "      Табличные части | TabularSectionsGroup\n"
                                "        Состав | TabularSection\n"
                                "          Количество | Attribute type=Ч\n"
                                "      процедура ПередЗаписью\n"
                                "      функция Цена%_\n"
                                "  Документы | Documents\n"
                                "    Заказ | Document\n";

// The configuration over a small fixture, opened once for the whole run.
struct Fixture {
    // Builds the tables from the description, writes them as SQLite under the temporary directory,
    // then opens and starts the configuration.
    Fixture() {
        using namespace kelvane::builder;
        const QString path = dir.filePath(QStringLiteral("Baza.mdb"));
        writeTables(path, buildTables(parseDescription(QString::fromUtf8(Description))).all(),
                    Format::Sqlite);
        configuration.open(path);
        configuration.start({});
    }

    // Members are initialised in declaration order. The directory must exist before the
    // constructor writes into it, view and errors before the configuration that takes them, and
    // the configuration before the query that uses its database.
    QTemporaryDir dir;
    NoErrorBox errors;
    kelvane::HeadlessView view{kelvane::HeadlessView::Tree::MatchingTable};
    kelvane::OpenedConfiguration configuration{view, errors};
    kelvane::Query query{QStringLiteral("ADOQuery2"), configuration.database()};
};

// The application and the fixture live until the process ends: Qt's own globals are gone by the
// time static objects are destroyed, so neither is ever destroyed.
Fixture& fixture() {
    // QGuiApplication keeps references to argc and argv, so both are static and outlive it.
    static int argc = 1;
    static char name[] = "fuzz_queries";
    static char* argv[] = {name, nullptr};
    static auto* application = new QGuiApplication(argc, argv);
    static auto* made = new Fixture;
    Q_UNUSED(application);
    return *made;
}

// The query texts of the routines, around the number they join in.
constexpr std::array<std::pair<const char*, const char*>, 4> JoinedTexts = {{
    {"SELECT * FROM konfigtree WHERE (konfigtree.id_parent=", ") and (konfigtree.num<>0);"},
    {"SELECT * FROM konfigtree WHERE (konfigtree.id_parent=", ");"},
    {"SELECT * FROM konfigtree WHERE (konfigtree.id_parent=", ") Order by num;"},
    {"SELECT * FROM prosedur WHERE ( ((prosedur.id_parent)=", ")) ORDER BY prosedur.id;"},
}};
// Texts with the :id1 parameter, bound by reopenWithParam to any 64-bit value.
constexpr std::array<const char*, 2> ParameterTexts = {
    "SELECT * FROM konfigtree WHERE konfigtree.num=:id1 order by name;",
    "SELECT * FROM konfigtree WHERE konfigtree.id_parent=:id1 order by name;"};
constexpr std::array<const char*, 3> Columns = {"num", "id", "name"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fixture& f = fixture();
    kelvane::OpenedConfiguration& configuration = f.configuration;
    FuzzedDataProvider input(data, size);
    // Every input starts with the same navigation step before its fuzzed operations.
    configuration.run([&] { configuration.history().ButNav1Click(); });
    // At most 32 operations, and fewer if the input runs out of bytes.
    for (int step = 0; step < 32 && input.remaining_bytes() > 0; ++step) {
        // 0..5 select the cases below, and 6 falls to the tree click.
        const auto operation = input.ConsumeIntegralInRange(0, 6);
        configuration.run([&] {
            switch (operation) {
            case 0: {
                const char* column = input.PickValueInArray(Columns);
                // Up to 300 bytes, read as UTF-8, so arbitrary names with quotes and SQL
                // characters reach locate.
                const QString value =
                    QString::fromUtf8(input.ConsumeRandomLengthString(300).c_str());
                configuration.ADOTable1().locate(QString::fromLatin1(column), value,
                                                 {input.ConsumeBool(), input.ConsumeBool()});
                break;
            }
            case 1:
                configuration.ADOTable1().locateInteger(
                    QString::fromLatin1(input.PickValueInArray(Columns)),
                    input.ConsumeIntegral<std::int64_t>());
                break;
            case 2: {
                const auto& [head, tail] = input.PickValueInArray(JoinedTexts);
                f.query.reopen(QString::fromLatin1(head) +
                               QString::number(input.ConsumeIntegral<std::int32_t>()) +
                               QString::fromLatin1(tail));
                break;
            }
            case 3:
                f.query.close();
                // The query is closed before its text changes, then reopened with a fuzzed
                // parameter.
                f.query.setText(QString::fromLatin1(input.PickValueInArray(ParameterTexts)));
                f.query.reopenWithParam(input.ConsumeIntegral<std::int64_t>());
                break;
            case 4: {
                // A routine on whatever row is current, also one the dispatch would not choose.
                const kelvane::DiagramRoutines routines =
                    kelvane::routinesOf(f.configuration.diagrams());
                // Any of the four routines may run on whatever row is current.
                const std::array<const std::function<void()>*, 4> all = {
                    &routines.DiagramKorn, &routines.DiagramObshie, &routines.DiagramObject,
                    &routines.DiagramObject1};
                (*input.PickValueInArray(all))();
                break;
            }
            case 5:
                f.configuration.diagrams().clicks().Image1MouseUp(
                    Qt::LeftButton, input.ConsumeIntegralInRange(-10, 3010),
                    input.ConsumeIntegralInRange(-10, 3010));
                break;
            default:
                // Indices from -2 to 20, including negative ones and ones beyond the small tree.
                configuration.navigator().TreeView1Click(input.ConsumeIntegralInRange(-2, 20));
                break;
            }
        });
    }
    return 0;
}
