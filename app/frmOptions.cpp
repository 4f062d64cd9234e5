#include "app/frmOptions.h"

#include "accounts/mdlAccount.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlMessages.h"
#include "core/mdlShaper.h"
#include "core/mdlVariables.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/PropertyBag.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <limits>

namespace {

Nedo* makeNedo(QWidget* parent, const char* name, int type, const char* format = "")
{
    auto* n = new Nedo(parent);
    n->setObjectName(QString::fromLatin1(name));
    // Loaded as a form loads it: only then does the box convert what is typed (capitals).
    n->readProperties(ui::PropertyBag());
    n->setDataType(type);
    n->setDataFormat(QString::fromLatin1(format));
    if (type == Nedo::dtWholeNumber || type == Nedo::dtNumberDecimal)
        n->setAlignment(1);
    return n;
}

QCheckBox* makeCheck(QWidget* parent, const char* name, const char* caption)
{
    auto* c = new QCheckBox(QString::fromLatin1(caption), parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QString numberText(const QString& text) { return vb::cstr(vb::val(text)); }

bool ticked(const QString& stored) { return vb::val(stored) != 0; }

QString zeroOne(const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

// The live values are 16-bit: a larger number is held at the limit instead of wrapping.
qint16 toInt16(const QString& text)
{
    const double v = vb::val(text);
    if (v >= std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    if (v <= std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    return qint16(vb::cint(v));
}

}

frmOptions::frmOptions(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    buildUi();
    Form_Load();
}

void frmOptions::buildUi()
{
    auto* outer = new QVBoxLayout(this);
    tbsOptions = new QTabBar(this);
    tbsOptions->setObjectName(QStringLiteral("tbsOptions"));
    const char* tabs[][2] = { { "&1 General", "General" }, { "&2 Accounts", "Accounts" },
        { "&3 Page Setup", "PageSetup" }, { "&4 Other Company Details", "OtherCompanyDetails" } };
    auto* stack = new QStackedWidget(this);
    for (int i = 0; i < 4; ++i) {
        tbsOptions->addTab(QString::fromLatin1(tabs[i][0]));
        tbsOptions->setTabData(i, QString::fromLatin1(tabs[i][1]));
        auto* page = new QFrame(stack);
        page->setObjectName(QStringLiteral("picOptions(%1)").arg(i));
        picOptions.append(page);
        stack->addWidget(page);
    }
    outer->addWidget(tbsOptions);
    outer->addWidget(stack, 1);

    // General
    {
        QFrame* page = picOptions[0];
        auto* settings = new QGroupBox(QStringLiteral("Settings"), page);
        auto* g = new QGridLayout(settings);
        int row = 0;
        nedoPrintCopies = makeNedo(settings, "nedoPrintCopies", Nedo::dtWholeNumber, "#,###");
        nedoPrintCopies->setMaxLength(10);
        nedoPrintCopies->setEnabled(false);
        auto* copies = new QLabel(QStringLiteral("&Number of Copies to be printed when bill is saved"), settings);
        copies->setBuddy(nedoPrintCopies);
        g->addWidget(copies, row, 0);
        g->addWidget(nedoPrintCopies, row++, 1);
        chkAskForBackup = makeCheck(settings, "chkAskForBackup", "Prompt for Backup after............................");
        nedoAfter = makeNedo(settings, "nedoAfter", Nedo::dtNone);
        g->addWidget(chkAskForBackup, row, 0);
        g->addWidget(nedoAfter, row++, 1);
        ddlOperatingSystem = new QComboBox(settings);
        ddlOperatingSystem->setObjectName(QStringLiteral("ddlOperatingSystem"));
        ddlOperatingSystem->addItems({ QStringLiteral("Win98Me"), QStringLiteral("WinXP"), QStringLiteral("WinNT") });
        ddlOperatingSystem->setCurrentIndex(-1);
        g->addWidget(
            new QLabel(QStringLiteral("Operating System.............................................."), settings), row,
            0);
        g->addWidget(ddlOperatingSystem, row++, 1);
        chkUseChakka = makeCheck(settings, "chkUseChakka", "Use Chakkas");
        g->addWidget(chkUseChakka, row++, 0);
        chkKeepCustomMenuOpened = makeCheck(settings, "chkKeepCustomMenuOpened", "Keep Custom Menu Opened");
        g->addWidget(chkKeepCustomMenuOpened, row++, 0);
        cmbPathaiCalculationMethod = new QComboBox(settings);
        cmbPathaiCalculationMethod->setObjectName(QStringLiteral("cmbPathaiCalculationMethod"));
        g->addWidget(new QLabel(QStringLiteral("Pathai Calculation Method......"), settings), row, 0);
        g->addWidget(cmbPathaiCalculationMethod, row++, 1);
        g->addWidget(new QLabel(QStringLiteral("Average Coal Consumption Based on Nikasi"), settings), row++, 0, 1, 2);
        auto* nikasi = new QHBoxLayout;
        numCoalSetting_NoOfItems = makeNedo(settings, "numCoalSetting_NoOfItems", Nedo::dtWholeNumber, "#,###");
        nikasi->addWidget(new QLabel(QStringLiteral("On Nikasi of "), settings));
        nikasi->addWidget(numCoalSetting_NoOfItems);
        nikasi->addWidget(new QLabel(QStringLiteral("Items"), settings));
        numCoalSetting_CoalUsedInTons
            = makeNedo(settings, "numCoalSetting_CoalUsedInTons", Nedo::dtNumberDecimal, "#,###.000");
        nikasi->addWidget(numCoalSetting_CoalUsedInTons);
        nikasi->addWidget(new QLabel(QStringLiteral("Ton Coal is Used"), settings));
        g->addLayout(nikasi, row++, 0, 1, 2);
        g->addWidget(
            new QLabel(QStringLiteral("Average Coal Consumption Based on Jalai (For Daily Coal Consumption Summary)"),
                settings),
            row++, 0, 1, 2);
        numCoalSetting_AvgPerLine
            = makeNedo(settings, "numCoalSetting_AvgPerLine", Nedo::dtNumberDecimal, "#,###.0000");
        g->addWidget(new QLabel(QStringLiteral("Average Coal Consumption Per Line ( in Tons)"), settings), row, 0);
        g->addWidget(numCoalSetting_AvgPerLine, row++, 1);
        numFinishedBriksLoadingRate
            = makeNedo(settings, "numFinishedBriksLoadingRate", Nedo::dtNumberDecimal, "#,###.00");
        g->addWidget(
            new QLabel(QStringLiteral("Finished Briks Loading / Unloading Rate (Per 1000)"), settings), row, 0);
        g->addWidget(numFinishedBriksLoadingRate, row++, 1);
        chkSpaceSensitiveSearch = makeCheck(settings, "chkSpaceSensitiveSearch", "Use Space Sensitive Searchs");
        chkSpaceSensitiveSearch->setVisible(false);
        auto* kat = new QGroupBox(QStringLiteral("Kachi Dhuhai Kat %age"), page);
        auto* kg = new QHBoxLayout(kat);
        nedonumBriks = makeNedo(kat, "nedonumBriks", Nedo::dtNumberDecimal);
        nedonumTiles = makeNedo(kat, "nedonumTiles", Nedo::dtNumberDecimal);
        kg->addWidget(new QLabel(QStringLiteral("Briks : "), kat));
        kg->addWidget(nedonumBriks);
        kg->addWidget(new QLabel(QStringLiteral("Tiles : "), kat));
        kg->addWidget(nedonumTiles);
        kat->setVisible(false);
        auto* v = new QVBoxLayout(page);
        v->addWidget(settings);
        v->addStretch(1);
    }
    // Accounts
    {
        QFrame* page = picOptions[1];
        auto* settings = new QGroupBox(QStringLiteral("Settings"), page);
        auto* g = new QVBoxLayout(settings);
        chkAutoFilterTaxInAcVoucher
            = makeCheck(settings, "chkAutoFilterTaxInAcVoucher", "Auto Filter Tax in Accounting Voucher");
        chkPrintEmptyLinesInVATRprts
            = makeCheck(settings, "chkPrintEmptyLinesInVATRprts", "Print Empty Lines in Vat Performas");
        chkValidateVoucherTypes = makeCheck(settings, "chkValidateVoucherTypes", "Validate Voucher Types");
        chkWarnOnNegetiveBalances = makeCheck(settings, "chkWarnOnNegetiveBalances", "Warn on Negetive Balances");
        cmdManageVoucherTypes = new QPushButton(QStringLiteral("Manage Voucher Types..."), settings);
        cmdManageVoucherTypes->setObjectName(QStringLiteral("cmdManageVoucherTypes"));
        for (QWidget* w : std::initializer_list<QWidget*> { chkAutoFilterTaxInAcVoucher, chkPrintEmptyLinesInVATRprts,
                 chkValidateVoucherTypes, chkWarnOnNegetiveBalances, cmdManageVoucherTypes })
            g->addWidget(w);
        chkDoNotCalculateClosingBalAuto
            = makeCheck(page, "chkDoNotCalculateClosingBalAuto", "Do Not Calculate Stock Closing Balance Auto");
        cmdPostingSetup = new QPushButton(QStringLiteral("Ledger Posting Setup..."), page);
        cmdPostingSetup->setObjectName(QStringLiteral("cmdPostingSetup"));
        auto* v = new QVBoxLayout(page);
        v->addWidget(settings);
        v->addWidget(chkDoNotCalculateClosingBalAuto);
        v->addWidget(cmdPostingSetup, 0, Qt::AlignLeft);
        v->addStretch(1);
    }
    // Page Setup
    {
        QFrame* page = picOptions[2];
        auto* h = new QHBoxLayout(page);
        auto frame = [&](const char* title,
                         std::initializer_list<std::tuple<Nedo**, const char*, const char*, const char*>> rows) {
            auto* box = new QGroupBox(QString::fromLatin1(title), page);
            auto* g = new QGridLayout(box);
            int r = 0;
            for (const auto& [member, name, caption, unit] : rows) {
                *member = makeNedo(box, name, Nedo::dtWholeNumber, "#,###");
                auto* label = new QLabel(QString::fromLatin1(caption), box);
                label->setBuddy(*member);
                g->addWidget(label, r, 0);
                g->addWidget(*member, r, 1);
                g->addWidget(new QLabel(QString::fromLatin1(unit), box), r++, 2);
            }
            g->setRowStretch(r, 1);
            h->addWidget(box);
        };
        frame("Reporting",
            { { &prn_TopMargin, "prn_TopMargin", "Top Margin", "Lines" },
                { &prn_BottomMargin, "prn_BottomMargin", "Bottom Margin", "Lines" },
                { &prn_LeftMargin, "prn_LeftMargin", "Left Margin", "Lines" },
                { &prn_RightMargin, "prn_RightMargin", "Right Margin", "Lines" },
                { &prn_PaperLength, "prn_PaperLength", "Pa&ge Length", "Lines" },
                { &prn_PaperWidth, "prn_PaperWidth", "Paper Width", "Lines" } });
        frame("Invoice",
            { { &nedoBillTopMargin, "nedoBillTopMargin", "T&op Margin", "Lines" },
                { &nedoBillLeftMargin, "nedoBillLeftMargin", "L&eft Margin", "Points" },
                { &nedoBillPageLength, "nedoBillPageLength", "Pa&ge Length", "Lines" },
                { &nedoBillMinLines, "nedoBillMinLines", "&Minimum Lines", "Lines" } });
        nedoBillMinLines->setToolTipText(QStringLiteral("Minimum number of lines in detail section of bill."));
    }
    // Other Company Details
    {
        QFrame* page = picOptions[3];
        auto* g = new QGridLayout(page);
        nedoPropName = makeNedo(page, "nedoPropName", Nedo::dtNoneButUpperCase);
        nedoPANGrNo = makeNedo(page, "nedoPANGrNo", Nedo::dtNoneButUpperCase);
        nedoTaxCollectionAcNo = makeNedo(page, "nedoTaxCollectionAcNo", Nedo::dtNoneButUpperCase);
        int r = 0;
        for (auto [w, caption] : { std::pair<QWidget*, const char*> { nedoPropName, "Proprietor Name" },
                 { nedoPANGrNo, "PAN/Gir No" }, { nedoTaxCollectionAcNo, "Tax Collection Ac No" } }) {
            g->addWidget(new QLabel(QString::fromLatin1(caption), page), r, 0);
            g->addWidget(w, r++, 1, 1, 2);
        }
        strCompanyLogoPath = new QLineEdit(page);
        strCompanyLogoPath->setObjectName(QStringLiteral("strCompanyLogoPath"));
        strCompanyLogoPath->setEnabled(false);
        QPalette red = strCompanyLogoPath->palette();
        red.setColor(QPalette::Disabled, QPalette::Text, Qt::red);
        strCompanyLogoPath->setPalette(red);
        cmdBrowseLogo = new QPushButton(QStringLiteral("Browse"), page);
        cmdBrowseLogo->setObjectName(QStringLiteral("cmdBrowseLogo"));
        g->addWidget(new QLabel(QStringLiteral("Company Logo Path"), page), r, 0);
        g->addWidget(strCompanyLogoPath, r, 1);
        g->addWidget(cmdBrowseLogo, r++, 2);
        strTermCondition = new QPlainTextEdit(page);
        strTermCondition->setObjectName(QStringLiteral("strTermCondition"));
        strTermCondition3 = new QPlainTextEdit(page);
        strTermCondition3->setObjectName(QStringLiteral("strTermCondition3"));
        g->addWidget(new QLabel(QStringLiteral("(Term and Conditions - Format 2)"), page), r++, 0, 1, 3);
        g->addWidget(strTermCondition, r++, 0, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("(Term and Conditions - Format 3)"), page), r++, 0, 1, 3);
        g->addWidget(strTermCondition3, r++, 0, 1, 3);
    }

    auto* bottom = new QHBoxLayout;
    lblDigFix = new QLabel(QStringLiteral("Dig Fix"), this);
    lblDigFix->setObjectName(QStringLiteral("lblDigFix"));
    lblDigFix->installEventFilter(this);
    numDigonalLinesFix = makeNedo(this, "numDigonalLinesFix", Nedo::dtWholeNumber, "#,###");
    numDigFixFontSize = makeNedo(this, "numDigFixFontSize", Nedo::dtWholeNumber, "#,###");
    bottom->addWidget(lblDigFix);
    bottom->addWidget(numDigonalLinesFix);
    bottom->addWidget(numDigFixFontSize);
    bottom->addStretch(1);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Return"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdApply = new QPushButton(QStringLiteral("Apply"), this);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    cmdApply->setEnabled(false);
    for (QPushButton* b : { cmdOK, cmdCancel, cmdApply }) {
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }
    outer->addLayout(bottom);

    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // Enter moves on from every control, a focused button included: it presses none.
    ui::setEnterMovesOnFromButtons(this, true);
    // Given the focus, the dialog hands it to its first control.
    setFocusProxy(tbsOptions);

    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
    connect(cmdBrowseLogo, &QPushButton::clicked, this, &frmOptions::cmdBrowseLogo_Click);
    connect(cmdManageVoucherTypes, &QPushButton::clicked, this, &frmOptions::cmdManageVoucherTypes_Click);
    connect(cmdPostingSetup, &QPushButton::clicked, this, &frmOptions::cmdPostingSetup_Click);
    connect(chkAskForBackup, &QCheckBox::toggled, this, &frmOptions::chkAskForBackup_Click);
    connect(nedoAfter, &Nedo::lostFocus, this, &frmOptions::nedoAfter_LostFocus);
    connect(tbsOptions, &QTabBar::currentChanged, this, &frmOptions::tbsOptions_Click);
    connect(tbsOptions, &QTabBar::currentChanged, stack, &QStackedWidget::setCurrentIndex);
    // Its size on the 800 by 600 screen it is laid out for; the load scales it to this screen.
    resize(640, 480);
}

void frmOptions::Form_Load()
{
    ScaleFormToScreen(1, this, 0, 0, true, {});
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->availableGeometry();
        move(s.left() + (s.width() - width()) / 2, s.top() + (s.height() - height()) / 2 - 700 / 15);
    }
    tbsOptions->setCurrentIndex(0);
    tbsOptions_Click();
    cmbPathaiCalculationMethod->clear();
    cmbPathaiCalculationMethod->addItems(
        { QStringLiteral("Calculate on Dhuhai"), QStringLiteral("Calculate on Actual Pathai") });
    try {
        auto get = [first = true](const char* key) mutable {
            const QString v = GetOption(QString::fromLatin1(key), first);
            first = false; // a fresh copy once, so other workstations' saves show
            return v;
        };
        const auto number = [](const QString& stored) { return numberText(stored); };
        nedoPrintCopies->setText(get("PrintCopies"));
        chkAskForBackup->setChecked(ticked(get("chkAskForBackup")));
        nedoAfter->setText(get("nedoAfter"));
        chkSpaceSensitiveSearch->setChecked(ticked(get("chkSpaceSensitiveSearch")));
        chkAutoFilterTaxInAcVoucher->setChecked(ticked(get("chkAutoFilterTaxInAcVoucher")));
        const QString os = get("ddlOperatingSystem");
        if (!os.isEmpty())
            ddlOperatingSystem->setCurrentIndex(ddlOperatingSystem->findText(os, Qt::MatchFixedString));
        strTermCondition->setPlainText(get("strTermCondition"));
        strTermCondition3->setPlainText(get("strTermCondition3"));
        strCompanyLogoPath->setText(get("SB_CompanyLogoPath"));
        chkPrintEmptyLinesInVATRprts->setChecked(ticked(get("chkPrintEmptyLinesInVATRprts")));
        nedoBillTopMargin->setText(number(get("nedoBillTopMargin")));
        nedoBillLeftMargin->setText(number(get("nedoBillLeftMargin")));
        nedoBillPageLength->setText(number(get("nedoBillPageLength")));
        nedoBillMinLines->setText(number(get("nedoBillMinLines")));
        numFinishedBriksLoadingRate->setText(number(get("numFinishedBriksLoadingRate")));
        prn_TopMargin->setText(number(get("PRN_TOP_MARGIN")));
        prn_BottomMargin->setText(number(get("PRN_BOTTOM_MARGIN")));
        prn_LeftMargin->setText(number(get("PRN_LEFT_MARGIN")));
        prn_RightMargin->setText(number(get("PRN_RIGHT_MARGIN")));
        prn_PaperLength->setText(number(get("PRN_PAPER_LENGTH")));
        prn_PaperWidth->setText(number(get("PRN_PAPER_WIDTH")));
        chkUseChakka->setChecked(ticked(get("chkUseChakka")));
        numCoalSetting_CoalUsedInTons->setText(get("numCoalSetting_CoalUsedInTons"));
        numCoalSetting_NoOfItems->setText(get("numCoalSetting_NoOfItems"));
        chkValidateVoucherTypes->setChecked(ticked(get("chkValidateVoucherTypes")));
        chkWarnOnNegetiveBalances->setChecked(ticked(get("chkWarnOnNegetiveBalances")));
        chkDoNotCalculateClosingBalAuto->setChecked(ticked(get("DoNotCalStkClsBalAuto")));
        nedoPANGrNo->setText(get("nedoPANGrNo"));
        nedoPropName->setText(get("nedoPropName"));
        nedoTaxCollectionAcNo->setText(get("nedoTaxCollectionAcNo"));
        chkKeepCustomMenuOpened->setChecked(ticked(get("chkKeepCustomMenuOpened")));
        const int method = int(vb::val(get("PATHAI_LINK_METHOD")));
        cmbPathaiCalculationMethod->setCurrentIndex(method == 1 ? 1 : 0);
        numCoalSetting_AvgPerLine->setText(number(get("numCoalSetting_AvgPerLine")));
        const double height = vb::val(get("numDigonalLinesFix"));
        numDigonalLinesFix->setText(vb::cstr(height == 0 ? 2000 : height));
        const double size = vb::val(get("numDigFixFontSize"));
        numDigFixFontSize->setText(vb::cstr(size == 0 ? 12 : size));
    } catch (...) {
        ShowErrorMessage();
    }
    chkAskForBackup_Click();
    const bool admin = UserRights::current().Admin;
    cmdManageVoucherTypes->setEnabled(admin);
    cmdPostingSetup->setEnabled(admin);
    numDigonalLinesFix->setEnabled(false);
    numDigFixFontSize->setEnabled(false);
}

QString frmOptions::NormaliseTime(const QString& text)
{
    const std::optional<QDateTime> at = vb::parseDate(text.trimmed());
    if (!at)
        return QString();
    return vb::format(*at, QStringLiteral("hh:mm AM/PM"));
}

void frmOptions::nedoAfter_LostFocus() { nedoAfter->setText(NormaliseTime(nedoAfter->text())); }

void frmOptions::chkAskForBackup_Click() { nedoAfter->setVisible(chkAskForBackup->isChecked()); }

void frmOptions::lblDigFix_DblClick()
{
    numDigonalLinesFix->setEnabled(true);
    numDigFixFontSize->setEnabled(true);
}

void frmOptions::tbsOptions_Click()
{
    const int current = tbsOptions->currentIndex();
    for (int i = 0; i < picOptions.size(); ++i)
        picOptions[i]->setEnabled(i == current);
}

void frmOptions::cmdOK_Click()
{
    if (chkAskForBackup->isChecked()) {
        const QString time = nedoAfter->text().trimmed();
        const char* problem = nullptr;
        if (time.isEmpty())
            problem = "Enter Backup time.";
        else if (!vb::parseDate(time))
            problem = "Invaid backup time.";
        if (problem) {
            ui::MsgBox::show(QString::fromLatin1(problem), vbOKOnly, QStringLiteral("Error!"));
            if (nedoAfter->isVisible())
                nedoAfter->setFocus();
            return;
        }
    }
    if (!UserRights::current().Admin) {
        const UserRights rights = UserRights::current();
        ui::MsgBox::show(rights.UserName + QStringLiteral(" is not authorized to use this option."), vbInformation,
            QStringLiteral("Information!"));
        return;
    }

    db::Connection& cn = objADO->CmnConection();
    const int linkMethod = qMax(0, cmbPathaiCalculationMethod->currentIndex());
    bool linkMethodChanged = false;
    try {
        objADO->OpenConnection();
        cn.beginTrans();
        // The link method decides which vouchers pay the pathers: every balance they move changes.
        linkMethodChanged = vb::val(cn.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = "
                                                             "'PATHAI_LINK_METHOD'"))
                                        .toString())
            != linkMethod;
        const auto save = [](const char* key, const QString& value) { SaveOption(QString::fromLatin1(key), value); };
        save("strTermCondition", strTermCondition->toPlainText());
        save("strTermCondition3", strTermCondition3->toPlainText());
        save("numDigonalLinesFix", numDigonalLinesFix->text());
        save("numDigFixFontSize", numDigFixFontSize->text());
        save("numCoalSetting_AvgPerLine", numberText(numCoalSetting_AvgPerLine->text()));
        save("PATHAI_LINK_METHOD", QString::number(linkMethod));
        save("PrintCopies", nedoPrintCopies->text());
        save("chkAskForBackup", zeroOne(chkAskForBackup));
        save("nedoAfter", nedoAfter->text());
        save("chkSpaceSensitiveSearch", zeroOne(chkSpaceSensitiveSearch));
        save("chkAutoFilterTaxInAcVoucher", zeroOne(chkAutoFilterTaxInAcVoucher));
        save("chkPrintEmptyLinesInVATRprts", zeroOne(chkPrintEmptyLinesInVATRprts));
        save("chkValidateVoucherTypes", zeroOne(chkValidateVoucherTypes));
        save("chkWarnOnNegetiveBalances", zeroOne(chkWarnOnNegetiveBalances));
        save("chkKeepCustomMenuOpened", zeroOne(chkKeepCustomMenuOpened));
        save("numFinishedBriksLoadingRate", numberText(numFinishedBriksLoadingRate->text()));
        if (ddlOperatingSystem->currentIndex() >= 0)
            save("ddlOperatingSystem", ddlOperatingSystem->currentText());
        save("nedoBillLeftMargin", nedoBillLeftMargin->text());
        save("nedoBillMinLines", nedoBillMinLines->text());
        save("nedoBillPageLength", nedoBillPageLength->text());
        save("nedoBillTopMargin", nedoBillTopMargin->text());
        save("nedoPANGrNo", nedoPANGrNo->text());
        save("nedoPropName", nedoPropName->text());
        save("nedoTaxCollectionAcNo", nedoTaxCollectionAcNo->text());
        save("PRN_TOP_MARGIN", prn_TopMargin->text());
        save("PRN_BOTTOM_MARGIN", prn_BottomMargin->text());
        save("PRN_LEFT_MARGIN", prn_LeftMargin->text());
        save("PRN_RIGHT_MARGIN", prn_RightMargin->text());
        save("PRN_PAPER_LENGTH", prn_PaperLength->text());
        save("PRN_PAPER_WIDTH", prn_PaperWidth->text());
        save("numCoalSetting_CoalUsedInTons", numCoalSetting_CoalUsedInTons->text());
        save("numCoalSetting_NoOfItems", numCoalSetting_NoOfItems->text());
        save("DoNotCalStkClsBalAuto", zeroOne(chkDoNotCalculateClosingBalAuto));
        save("chkUseChakka", zeroOne(chkUseChakka));
        cn.commitTrans();
    } catch (...) {
        cn.rollbackIfOpen();
        ShowErrorMessage();
        return; // nothing written, the dialog stays open
    }
    if (linkMethodChanged && rstBFR_TB) {
        try {
            CreateBuffers(QStringLiteral("TB"));
        } catch (...) {
            ShowErrorMessage();
        }
    }

    intPikroListHeight = toInt16(numDigonalLinesFix->text());
    intPikroFontSize = toInt16(numDigFixFontSize->text());
    intPrnTopMargin = toInt16(prn_TopMargin->text());
    intPrnBottomMargin = toInt16(prn_BottomMargin->text());
    intPrnLeftMargin = toInt16(prn_LeftMargin->text());
    intPrnRightMargin = toInt16(prn_RightMargin->text());
    intPrnPaperLength = toInt16(prn_PaperLength->text());
    intPrnPaperWidth = toInt16(prn_PaperWidth->text());
    strOperatingSystem = ddlOperatingSystem->currentIndex() >= 0 ? ddlOperatingSystem->currentText() : QString();
    blnAskForBackup = chkAskForBackup->isChecked();
    strBackupAfterTime = nedoAfter->text();
    intKeepCustomMenuOpened = chkKeepCustomMenuOpened->isChecked() ? 1 : 0;
    blnUseChakka = chkUseChakka->isChecked();
    if (auto* main = qobject_cast<mdiMain*>(ui::FormRegistry::find(QStringLiteral("mdiMain"))))
        for (const char* name : { "mnuChakkeWiseStkSmry", "mnuChakkeWiseStkLedger" })
            if (QAction* a = main->menuItem(QString::fromLatin1(name)))
                a->setVisible(blnUseChakka);
    close();
}

void frmOptions::cmdCancel_Click() { close(); }

void frmOptions::cmdBrowseLogo_Click()
{
    try {
        const QString path = ui::FileDialogs::open(
            QStringLiteral("Select School Logo"), QStringLiteral("Pictures (*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif"));
        if (path.isEmpty())
            return;
        strCompanyLogoPath->setText(path);
        SaveOption(QStringLiteral("SB_CompanyLogoPath"), path);
    } catch (...) {
        // A failed dialog or write changes nothing the user needs to hear about.
    }
}

void frmOptions::showForm(const QString& formName)
{
    if (!UserRights::current().Admin)
        return;
    QWidget* w = ui::FormRegistry::open(formName);
    if (!w) {
        ui::MsgBox::show(QStringLiteral("The window %1 is not available.").arg(formName), vbInformation,
            QStringLiteral("Information!"));
        return;
    }
    CommandRegistry::instance().host(w);
    w->show();
    w->raise();
    w->activateWindow();
    ui::focusForm(w);
}

void frmOptions::cmdManageVoucherTypes_Click() { showForm(QStringLiteral("frmAc_CreateVoucherTypes")); }

void frmOptions::cmdPostingSetup_Click() { showForm(QStringLiteral("frmLedgerPostingSetup")); }

bool frmOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblDigFix && event->type() == QEvent::MouseButtonDblClick) {
        lblDigFix_DblClick();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
            // From the last tab it wraps to the first. Either way the focus goes to the strip: a
            // box of the page now out of sight would take keys the clerk cannot see.
            const int next = tbsOptions->currentIndex() + 1;
            tbsOptions->setCurrentIndex(next >= tbsOptions->count() ? 0 : next);
            tbsOptions->setFocus();
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (!w || w->window() != this)
                return QDialog::eventFilter(watched, event);
            // The terms boxes keep the line break, then the focus moves on.
            auto* edit = qobject_cast<QPlainTextEdit*>(w);
            if (!edit && w->parentWidget())
                edit = qobject_cast<QPlainTextEdit*>(w->parentWidget());
            if (edit)
                edit->insertPlainText(QStringLiteral("\n"));
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
