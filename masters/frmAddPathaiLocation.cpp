/*
 * Sets up the form for the places of the yard, with a group of opening raw stock boxes that
 * depends on the kind of place. The constructor makes the ordinary rows, builds the group by hand
 * inside Shape1 and connects the kind list to strLocationFor_Click, which shows or hides the
 * group. That handler runs once before Form_Load, so the group already matches the chosen kind.
 */
#include "masters/frmAddPathaiLocation.h"

#include "controls/nedo/Nedo.h"
#include "platform/ui/PropertyBag.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

MasterEntryConfig locationConfig()
{
    MasterEntryConfig c
        = MasterEntryConfig::forTable(QStringLiteral("frmAddPathaiLocation"), QStringLiteral("Location Master"),
            QStringLiteral("LocationMaster"), QStringLiteral("strLocationName"), QStringLiteral("Location Name"));
    c.namedMaster = QStringLiteral("LocationMaster");
    // Positions in listQuery after strSrNo. Remarks is 4, the column strOtherInformation; the kind
    // of place is not selected by the list and so has no number.
    c.filterFields = { { QStringLiteral("Location Name"), 0 }, { QStringLiteral("Nick Name"), 1 },
        { QStringLiteral("Opening Raw Briks"), 2 }, { QStringLiteral("Opening Raw Tiles"), 3 },
        { QStringLiteral("Remarks"), 4 } };
    c.requiredFields = { QStringLiteral("strLocationName") };
    c.listTitle = QStringLiteral("List Of Pathai Locations");
    c.listQuery = QStringLiteral(
        "SELECT '' AS strSrNo, LocationMaster.strLocationName, LocationMaster.strNickName, "
        "LocationMaster.numOpeningRawBriks, LocationMaster.numOpeningRawTiles, LocationMaster.strOtherInformation "
        "FROM LocationMaster ORDER BY LocationMaster.strLocationName");
    c.fixedFrame = true;
    return c;
}

}

frmAddPathaiLocation::frmAddPathaiLocation(QWidget* parent)
    : MasterEntryForm(locationConfig(), parent)
{
    strLocationName = addNedoField(0, QStringLiteral("&0 Location Name *"), QStringLiteral("strLocationName"),
        QStringLiteral("Location Name"), 200);
    strNickName = addNedoField(
        1, QStringLiteral("&1 Nick Name"), QStringLiteral("strNickName"), QStringLiteral("Nick Name"), 50);
    // Captions 2, 3 and 5 belong to the opening stock group, so this row takes number 6 although
    // its shortcut key is 2.
    strLocationFor = addListField(6, QStringLiteral("&2 Location For"), QStringLiteral("strLocationFor"),
        QStringLiteral("Location For"),
        { QStringLiteral("Pather"), QStringLiteral("Kachi Bharai"), QStringLiteral("Jalai Stock"),
            QStringLiteral("Stock"), QStringLiteral("Miscellaneous") });
    strOtherInformation = addNedoField(
        7, QStringLiteral("&3 Remarks"), QStringLiteral("strOtherInformation"), QStringLiteral("Remarks"), 255);

    // The opening raw stock group, shown for "Stock" places only.
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    auto* group = new QGridLayout(Shape1);
    QLabel* heading = makeCaption(5, QStringLiteral("Opening Raw Stock"));
    heading->setParent(Shape1);
    numOpeningRawBriks = new Nedo(Shape1);
    numOpeningRawBriks->setObjectName(QStringLiteral("numOpeningRawBriks"));
    numOpeningRawTiles = new Nedo(Shape1);
    numOpeningRawTiles->setObjectName(QStringLiteral("numOpeningRawTiles"));
    QLabel* briks = makeCaption(2, QStringLiteral("&4 Briks"));
    QLabel* tiles = makeCaption(3, QStringLiteral("&5 Tiles"));
    briks->setParent(Shape1);
    tiles->setParent(Shape1);
    for (auto [box, tag, label] : { std::tuple { numOpeningRawBriks, "Opening Raw Briks", briks },
             std::tuple { numOpeningRawTiles, "Opening Raw Tiles", tiles } }) {
        // These boxes sit in the frame and not in a field row, so their tag, number format,
        // caption buddy and tab stop are set here one by one.
        box->readProperties(ui::PropertyBag());
        box->setProperty("Tag", QString::fromLatin1(tag));
        makeNumberBox(box);
        label->setBuddy(box);
        addTabStop(box);
    }
    group->addWidget(heading, 0, 0, 1, 2);
    group->addWidget(briks, 1, 0);
    group->addWidget(numOpeningRawBriks, 1, 1);
    group->addWidget(tiles, 2, 0);
    group->addWidget(numOpeningRawTiles, 2, 1);
    extraLayout()->addWidget(Shape1);

    connect(strLocationFor, &QComboBox::currentIndexChanged, this, &frmAddPathaiLocation::strLocationFor_Click);
    // currentIndexChanged fires only when the index really changes. If the list already stands at
    // 0 this line sends nothing, so the handler is called directly below.
    strLocationFor->setCurrentIndex(0);
    strLocationFor_Click();
    Form_Load();
}

// Index 3 is "Stock" in the list filled by the constructor: Pather 0, Kachi Bharai 1, Jalai Stock
// 2, Stock 3. An entry inserted above it has to change this number too. Any other index, also -1
// for no choice, hides the group.
void frmAddPathaiLocation::strLocationFor_Click()
{
    // The boxes keep their values when hidden: a place that is no longer "Stock" keeps its figures.
    const bool stock = strLocationFor->currentIndex() == 3;
    Shape1->setVisible(stock);
    for (QWidget* w :
        QList<QWidget*> { lblCaption(5), lblCaption(2), lblCaption(3), numOpeningRawBriks, numOpeningRawTiles })
        w->setVisible(stock);
}
