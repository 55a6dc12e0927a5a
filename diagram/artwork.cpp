/*
 * Renders the program's pictures from the SVG resources and keeps each one for the run. Surface
 * pictures are drawn opaque on the diagram background and cached by name. Their QImage cache keys
 * are mapped back to names, so drawSurfacePicture can redraw the same drawing as vectors at the
 * painter's scale. Icons are rendered on a transparent background into a separate cache, and the
 * list lookups turn picture-list indexes into file names. Every cache is a function-local static
 * keyed by string_view, so each name passed in must stay valid for the whole run.
 */
#include "diagram/artwork.h"

#include "diagram/color.h"
#include "diagram/pictureindex.h"
#include "store/error.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <array>
#include <map>
#include <memory>
#include <string_view>

// The resources live in a static library: register them once, before the first picture is read.
static void initArtworkResources() {
    // Registration happens only on the first call; later calls skip it.
    static bool registered = false;
    if (!registered) {
        Q_INIT_RESOURCE(artwork);
        registered = true;
    }
}

namespace kelvane::artwork {

namespace {

using namespace kelvane::picture;

// The artwork file of Im<index>: the picture's name in lower case. ImageList1 shows the same
// files at the same indexes.
const char* objectFile(int index) {
    // Built once; the static array lives for the run, so the returned pointers stay valid as
    // string_view cache keys.
    static const auto files = [] {
        std::array<QByteArray, ObjectPictureCount> lower;
        for (std::size_t i = 0; i < lower.size(); ++i)
            lower[i] = QByteArray(ObjectPictureNames[i].data(),
                                  static_cast<qsizetype>(ObjectPictureNames[i].size()))
                           .toLower();
        return lower;
    }();
    return files[static_cast<std::size_t>(index)].constData();
}

// ImageList1 beyond the object pictures: the two lower page tabs and the spare table picture.
constexpr std::array<const char*, ImageList1Count - ObjectIconCount> TabFiles = {
    "currentdata",
    "history",
    "table",
};

// ImageList3: the toolbar buttons in the order of the two bars, each showing its class picture.
constexpr std::array<int, ImageList3Count - 2> ToolbarPictures = {
    Configuration,
    CommonNode,
    Subsystems,
    CommonModules,
    SessionParameters,
    Roles,
    ExchangePlans,
    FilterCriteria,
    EventSubscriptions,
    ScheduledJobs,
    CommonForms,
    Interfaces,
    CommonTemplates,
    CommonPictures,
    XdtoPackages,
    WebServices,
    WsReferences,
    Styles,
    Languages,
    Constants,
    Catalogs,
    Documents,
    DocumentJournals,
    Enums,
    Reports,
    DataProcessors,
    ChartsOfCharacteristicTypes,
    ChartsOfAccounts,
    ChartsOfCalculationTypes,
    InformationRegisters,
    AccumulationRegisters,
    AccountingRegisters,
    CalculationRegisters,
    BusinessProcesses,
    Tasks,
};

// Indexes 35 and 36 lie past the end of ToolbarPictures (35 entries, 0 to 34), so imageList3 must
// test them before indexing.
constexpr int AboutPicture = 35;    // N5 "О программе"
constexpr int OpenBasePicture = 36; // N3 "Открыть базу данных"

constexpr std::array<const char*, 5> HistoryFiles = {
    "historyclear", "historydelete", "historyprevious", "historynext", "historyshow",
};

constexpr std::array<int, 6> ProgramIconSizes = {16, 32, 48, 64, 128, 256};

QImage render(const char* name, QSize size, bool onBackground) {
    initArtworkResources();
    const QString path = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name));
    QSvgRenderer renderer(path);
    // A missing or unreadable resource throws Error naming its resource path instead of returning
    // a blank picture.
    if (!renderer.isValid()) {
        throw Error(QStringLiteral("Не удалось загрузить изображение программы %1").arg(path));
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Surface pictures are filled with the background and flattened to RGB32, dropping alpha;
    // icons stay premultiplied ARGB on a transparent background.
    image.fill(onBackground ? fromBgr(bgr::Background) : QColor(Qt::transparent));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return onBackground ? image.convertToFormat(QImage::Format_RGB32) : image;
}

// The drawing of each surface picture, by the picture's cache key.
std::map<qint64, const char*>& surfacePictureNames() {
    static std::map<qint64, const char*> names;
    return names;
}

// Pictures are drawn once and kept for the run (user-interface thread only).
const QImage& surfacePicture(const char* name, QSize size = QSize(16, 16)) {
    // The size counts only on the first request for a name; later requests return the picture as
    // it was first drawn.
    static std::map<std::string_view, QImage> cache;
    auto found = cache.find(name);
    if (found == cache.end()) {
        found = cache.emplace(name, render(name, size, true)).first;
        // Records which drawing produced this image so drawSurfacePicture can recognise it by
        // cacheKey; callers get only const references, so the cached image keeps its key.
        surfacePictureNames().emplace(found->second.cacheKey(), name);
    }
    return found->second;
}

QIcon icon(const char* name) {
    static std::map<std::string_view, QIcon> cache;
    auto found = cache.find(name);
    if (found == cache.end()) {
        const QPixmap pixmap = QPixmap::fromImage(render(name, QSize(16, 16), false));
        found = cache.emplace(name, QIcon(pixmap)).first;
    }
    // Returns a copy of the cached icon; QIcon is implicitly shared.
    return found->second;
}

} // namespace

const QImage& objectIcon(int index) {
    if (index < 0 || index >= ObjectIconCount) {
        // An index out of range gets a shared null image instead of reaching objectFile.
        static const QImage none;
        return none;
    }
    return surfacePicture(objectFile(index));
}

const QImage& img1() {
    return surfacePicture("img1");
}
const QImage& img2() {
    return surfacePicture("img2");
}
const QImage& modulePicture() {
    return surfacePicture("module", QSize(17, 16));
}
const QImage& procedurePicture() {
    return surfacePicture("procedure");
}
const QImage& functionPicture() {
    return surfacePicture("function");
}

bool drawSurfacePicture(QPainter& painter, const QImage& picture, QPointF at) {
    const auto found = surfacePictureNames().find(picture.cacheKey());
    if (found == surfacePictureNames().end())
        return false;
    static std::map<std::string_view, std::unique_ptr<QSvgRenderer>> renderers;
    // Only images registered by surfacePicture get this far, and their resource has already
    // rendered once, so the renderer is created lazily without a validity check.
    std::unique_ptr<QSvgRenderer>& renderer = renderers[found->second];
    if (!renderer)
        renderer = std::make_unique<QSvgRenderer>(
            QStringLiteral(":/icons/%1.svg").arg(QLatin1String(found->second)));
    const QRectF target(at, QSizeF(picture.size()));
    // The background is filled first so the result matches the RGB32 copy; the picture is then
    // drawn as vectors under the painter's transform.
    painter.fillRect(target, fromBgr(bgr::Background));
    renderer->render(&painter, target);
    return true;
}

QIcon imageList1(int index) {
    if (index < 0 || index >= ImageList1Count) {
        return {};
    }
    if (index < ObjectIconCount) {
        return icon(objectFile(index));
    }
    // Indexes 94 to 96 map into TabFiles: for example, 95 gives "history".
    return icon(TabFiles[static_cast<std::size_t>(index - ObjectIconCount)]);
}

QIcon imageList3(int index) {
    if (index < 0 || index >= ImageList3Count) {
        return {};
    }
    if (index == AboutPicture) {
        return icon("about");
    }
    if (index == OpenBasePicture) {
        return icon("openbase");
    }
    // Other indexes pick the file of a class picture: index 0 gives objectFile(Configuration).
    const int object = ToolbarPictures[static_cast<std::size_t>(index)];
    return icon(objectFile(object));
}

QIcon programIcon() {
    static QIcon cache;
    // On the first call it is filled with one pixmap per size in ProgramIconSizes, from 16 to 256;
    // later calls return the filled icon.
    if (cache.isNull()) {
        for (const int side : ProgramIconSizes) {
            cache.addPixmap(QPixmap::fromImage(render("program", QSize(side, side), false)));
        }
    }
    return cache;
}

QIcon historyButtonIcon(int button) {
    if (button < 1 || button > static_cast<int>(HistoryFiles.size())) {
        return {};
    }
    // Buttons are numbered from 1: button 3 gives HistoryFiles[2], "historyprevious".
    return icon(HistoryFiles[static_cast<std::size_t>(button - 1)]);
}

QIcon copyButtonIcon() {
    return icon("copy");
}

} // namespace kelvane::artwork
