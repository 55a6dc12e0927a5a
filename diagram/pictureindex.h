#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace kelvane::picture {

// The object-kind pictures Im0..Im93 (konfigtree.imageindex) with their indexes; ImageList1 holds
// the same pictures at the same indexes (94 and 95 are the lower page tabs). A class and one of its
// members sit side by side; the class indexes are the ones the context menu shows. The one list of
// them: each name is also the picture's artwork file (in lower case) and the word the builder's
// descriptions use for it.
// clang-format off
#define KELVANE_OBJECT_PICTURES(X)     \
    X(Configuration, 0)                \
    X(CommonNode, 1)                   \
    X(Subsystems, 2)                   \
    X(Subsystem, 3)                    \
    X(CommonModules, 4)                \
    X(CommonModule, 5)                 \
    X(SessionParameters, 6)            \
    X(SessionParameter, 7)             \
    X(Roles, 8)                        \
    X(Role, 9)                         \
    X(ExchangePlans, 10)               \
    X(ExchangePlan, 11)                \
    X(XdtoPackage, 12)                 \
    X(WebService, 13)                  \
    X(WsReference, 14)                 \
    X(Style, 15)                       \
    X(CommonForms, 16)                 \
    X(CommonForm, 17)                  \
    X(CommonTemplates, 18)             \
    X(CommonTemplate, 19)              \
    X(FilterCriteria, 20)              \
    X(FilterCriterion, 21)             \
    X(EventSubscriptions, 22)          \
    X(EventSubscription, 23)           \
    X(ScheduledJobs, 24)               \
    X(ScheduledJob, 25)                \
    X(Interfaces, 26)                  \
    X(Interface, 27)                   \
    X(CalculationRegister, 28)         \
    X(TemplatesGroup, 29)              \
    X(CommonPictures, 30)              \
    X(CommonPicture, 31)               \
    X(XdtoPackages, 32)                \
    X(WebServices, 33)                 \
    X(WsReferences, 34)                \
    X(Styles, 35)                      \
    X(Template, 36)                    \
    X(DimensionsGroup, 37)             \
    X(Dimension, 38)                   \
    X(Languages, 39)                   \
    X(Language, 40)                    \
    X(Constants, 41)                   \
    X(Constant, 42)                    \
    X(Catalogs, 43)                    \
    X(Catalog, 44)                     \
    X(Documents, 45)                   \
    X(Document, 46)                    \
    X(ResourcesGroup, 47)              \
    X(Resource, 48)                    \
    X(GraphsGroup, 49)                 \
    X(Graph, 50)                       \
    X(ValuesGroup, 51)                 \
    X(DocumentJournals, 52)            \
    X(DocumentJournal, 53)             \
    X(EnumValue, 54)                   \
    X(AddressingAttributesGroup, 55)   \
    X(Enums, 56)                       \
    X(Enum, 57)                        \
    X(AttributesGroup, 58)             \
    X(Attribute, 59)                   \
    X(Reports, 60)                     \
    X(Report, 61)                      \
    X(DataProcessors, 62)              \
    X(DataProcessor, 63)               \
    X(ChartsOfCharacteristicTypes, 64) \
    X(ChartOfCharacteristicTypes, 65)  \
    X(ChartsOfAccounts, 66)            \
    X(ChartOfAccounts, 67)             \
    X(TabularSectionsGroup, 68)        \
    X(TabularSection, 69)              \
    X(FormsGroup, 70)                  \
    X(Form, 71)                        \
    X(ChartsOfCalculationTypes, 72)    \
    X(ChartOfCalculationTypes, 73)     \
    X(InformationRegisters, 74)        \
    X(InformationRegister, 75)         \
    X(TabularSectionAttribute, 76)     \
    X(StandardAttribute, 77)           \
    X(RoutePoint, 78)                  \
    X(AddressingAttribute, 79)         \
    X(AccumulationRegisters, 80)       \
    X(AccumulationRegister, 81)        \
    X(AccountingRegisters, 82)         \
    X(AccountingRegister, 83)          \
    X(CalculationRegisters, 84)        \
    X(BusinessProcesses, 85)           \
    X(BusinessProcess, 86)             \
    X(Tasks, 87)                       \
    X(Task, 88)                        \
    X(PredefinedItem, 89)              \
    X(ObjectModule, 90)                \
    X(Procedure, 91)                   \
    X(Function, 92)                    \
    X(OtherNode, 93)
// clang-format on

enum ObjectPicture : int {
#define KELVANE_PICTURE_ENUMERATOR(name, index) name = index,
    KELVANE_OBJECT_PICTURES(KELVANE_PICTURE_ENUMERATOR)
#undef KELVANE_PICTURE_ENUMERATOR
};

inline constexpr int ObjectPictureCount = OtherNode + 1;

// The names of the object pictures by index ("Configuration", "CommonNode", ...).
inline constexpr std::array<std::string_view, ObjectPictureCount> ObjectPictureNames = [] {
    std::array<std::string_view, ObjectPictureCount> names{};
#define KELVANE_PICTURE_NAME(name, index) names[index] = #name;
    KELVANE_OBJECT_PICTURES(KELVANE_PICTURE_NAME)
#undef KELVANE_PICTURE_NAME
    return names;
}();
static_assert(std::none_of(ObjectPictureNames.begin(), ObjectPictureNames.end(),
                           [](std::string_view name) { return name.empty(); }),
              "every index from 0 to OtherNode has a picture");

// ImageList1 entries beyond the object pictures.
inline constexpr int CurrentDataTab = 94; // TabSheet2 "Текущие данные"
inline constexpr int HistoryTab = 95;     // TabSheet3 "История навигации"
inline constexpr int TableTab = 96;       // spare picture of the hidden debugging pages

} // namespace kelvane::picture
