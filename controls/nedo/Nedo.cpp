#include "controls/nedo/Nedo.h"

#include "controls/nedo/NedoText.h"
#include "controls/nedo/NedoTextBox.h"
#include "platform/runtime/TextLength.h"
#include "platform/runtime/vb.h"
#include "platform/ui/ControlCaption.h"
#include "platform/ui/DisabledFocus.h"
#include "platform/ui/LengthGuard.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/VbKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>
#include <cmath>
#include <functional>

namespace {

const QString kDatePattern = QStringLiteral("dd-MM-yyyy");
const QString kSlashDatePattern = QStringLiteral("dd/MM/yyyy");
const QString kDecimalPattern = QStringLiteral("#,###.00");
const QString kWholePattern = QStringLiteral("#,###");

constexpr int kMinimumHeightTwips = 285;
constexpr quint32 kDisabledForeColor = 0xFF;

bool isDigit(int code) { return code >= '0' && code <= '9'; }

// Takes the one mouse press that is moving the focus to a button, so that the button does not
// act on what its box has just refused.
class PressSwallower : public QObject {
public:
    explicit PressSwallower(QWidget* button)
        : QObject(button)
    {
        button->installEventFilter(this);
        // The press comes at once, in the same delivery as the focus change; nothing is left
        // waiting for a later one.
        QMetaObject::invokeMethod(this, &QObject::deleteLater, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        deleteLater();
        return true;
    }
};

bool isLetter(int code) { return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'); }

// Backspace, Enter, Ctrl+C, Ctrl+V, Ctrl+X: let through by the number filters.
bool isEditingKey(int code) { return code == 8 || code == 13 || code == 3 || code == 22 || code == 24; }

QChar characterOf(int code)
{
    if (code >= 0 && code <= 255)
        return vb::chr(code).at(0);
    return QChar(code);
}

// The box takes 16-bit values for these properties: anything wider overflows, and a value
// outside the list it knows is refused.
void checkBoxValue(int value, std::initializer_list<int> allowed, const char* property)
{
    const QString source = QString::fromLatin1(property);
    if (value < -32768 || value > 32767)
        throw vb::Error(6, source);
    if (std::find(allowed.begin(), allowed.end(), value) == allowed.end())
        throw vb::Error(380, source);
}

float toTwips(qreal pixels) { return float(ui::twips::fromPixels(pixels)); }

qint16 int16(int value) { return static_cast<qint16>(value); }

}

Nedo::Nedo(QWidget* parent)
    : QWidget(parent)
{
    txtTextBox = new NedoTextBox(this);
    txtTextBox->setObjectName(QStringLiteral("txtTextBox"));
    txtTextBox->setMaxLength(32767);
    txtTextBox->setValidator(
        new ui::LengthGuard(txtTextBox, [this](QString& input, int& pos) { return fitToLength(input, pos); }));
    txtTextBox->setAcceptDrops(false);
    setFocusProxy(txtTextBox);
    setFocusPolicy(Qt::StrongFocus);
    ui::moveFocusOnWhenDisabled(this);
    // One line of text: a layout never stretches the box to a pane's height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumHeight(ui::twips::toPixels(kMinimumHeightTwips));
    connect(txtTextBox, &QLineEdit::textChanged, this, &Nedo::boxTextChanged);
    m_Colours.paint(txtTextBox);
}

// The base's destruction still moves the focus out of the box and asks its validator: by then
// nothing of this control is left to answer.
Nedo::~Nedo()
{
    txtTextBox->detachOwner();
    txtTextBox->setValidator(nullptr);
    disconnect(txtTextBox, nullptr, this, nullptr);
}

QStringList Nedo::propertyPages()
{
    return { QStringLiteral("NedoPropertyPage"), QStringLiteral("StandardColor"), QStringLiteral("StandardFont"),
        QStringLiteral("StandardPicture") };
}

void Nedo::notify(const QString& name)
{
    if (!m_Reading)
        emit propertyChanged(name);
}

void Nedo::setBoxText(const QString& given)
{
    const QString text = m_MaxLength > 0 ? textlength::fitted(given, m_MaxLength) : given;
    if (txtTextBox->text() != text) {
        const QScopedValueRollback<bool> writing(m_Writing, true);
        txtTextBox->setText(text);
        // Set by the form, not typed: a text longer than the box reads from its first letter
        // (the cursor left at its end scrolled the box to the end).
        if (!txtTextBox->hasFocus()
            && txtTextBox->fontMetrics().horizontalAdvance(text) > txtTextBox->contentsRect().width())
            txtTextBox->setCursorPosition(0);
    }
}

// ------------------------------------------------------------------------------------- properties

void Nedo::setAcceptAsAlfa(const QString& characters)
{
    m_AcceptAsAlfa = characters;
    notify(QStringLiteral("AcceptAsAlfa"));
}

void Nedo::setAlignment(int alignment)
{
    checkBoxValue(alignment, { 0, 1, 2 }, "Alignment");
    m_Alignment = alignment;
    const Qt::Alignment horizontal = alignment == 1 ? Qt::AlignRight
        : alignment == 2                            ? Qt::AlignHCenter
                                                    : Qt::AlignLeft;
    txtTextBox->setAlignment(horizontal | Qt::AlignVCenter);
    notify(QStringLiteral("Alignment"));
}

void Nedo::setAppearance(int appearance)
{
    checkBoxValue(appearance, { 0, 1 }, "Appearance");
    m_Appearance = appearance;
    notify(QStringLiteral("Appearance"));
}

void Nedo::setBackColor(quint32 colour)
{
    m_Colours.shownBack = colour;
    m_Colours.paint(txtTextBox);
    notify(QStringLiteral("BackColor"));
}

void Nedo::setForeColor(quint32 colour)
{
    m_Colours.shownFore = colour;
    m_Colours.paint(txtTextBox);
    notify(QStringLiteral("ForeColor"));
}

void Nedo::applyEnabledColour()
{
    if (m_OwnEnabled) {
        m_Colours.shownFore = m_Colours.fore;
        m_Colours.paint(txtTextBox);
    } else {
        m_Colours.shownFore = kDisabledForeColor;
        m_Colours.paint(txtTextBox);
        notify(QStringLiteral("ForeColor"));
    }
}

void Nedo::setEnabled(bool on)
{
    m_OwnEnabled = on;
    QWidget::setEnabled(on);
    applyEnabledColour();
    notify(QStringLiteral("Enabled"));
}

void Nedo::setFont(const QFont& font)
{
    QWidget::setFont(font);
    notify(QStringLiteral("Font"));
}

void Nedo::setBorderStyle(int style)
{
    checkBoxValue(style, { 0, 1 }, "BorderStyle");
    m_BorderStyle = style;
    txtTextBox->setFrame(style == FixedSingle);
    notify(QStringLiteral("BorderStyle"));
}

bool Nedo::locked() const { return txtTextBox->isReadOnly(); }

void Nedo::setLocked(bool on)
{
    txtTextBox->setReadOnly(on);
    notify(QStringLiteral("Locked"));
}

void Nedo::setMaxLength(int length)
{
    if (length < 0)
        throw vb::Error(380, QStringLiteral("MaxLength"));
    m_MaxLength = length;
    txtTextBox->setMaxLength(textlength::unitsFor(length));
    if (length > 0 && textlength::characterCount(txtTextBox->text()) > length)
        setBoxText(txtTextBox->text());
    notify(QStringLiteral("MaxLength"));
}

void Nedo::setMouseIcon(const QPixmap& icon)
{
    m_MouseIcon = icon;
    if (m_MousePointer == 99 && !icon.isNull())
        txtTextBox->setCursor(QCursor(icon));
    notify(QStringLiteral("MouseIcon"));
}

void Nedo::setMousePointer(int pointer)
{
    checkBoxValue(pointer, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 99 }, "MousePointer");
    m_MousePointer = pointer;
    if (pointer == 0)
        txtTextBox->setCursor(Qt::IBeamCursor); // a text box's own pointer
    else if (pointer == 99)
        txtTextBox->setCursor(m_MouseIcon.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(m_MouseIcon));
    else
        txtTextBox->setCursor(ui::MousePointer::shapeFor(pointer));
    notify(QStringLiteral("MousePointer"));
}

void Nedo::setOleDragMode(int mode)
{
    checkBoxValue(mode, { 0, 1 }, "OLEDragMode");
    m_OleDragMode = mode;
    txtTextBox->setDragEnabled(mode == 1);
    notify(QStringLiteral("OLEDragMode"));
}

void Nedo::setOleDropMode(int mode)
{
    checkBoxValue(mode, { 0, 1, 2 }, "OLEDropMode");
    m_OleDropMode = mode;
    txtTextBox->setAcceptDrops(mode != 0);
    notify(QStringLiteral("OLEDropMode"));
}

void Nedo::setRightToLeft(bool on)
{
    m_RightToLeft = on;
    txtTextBox->setLayoutDirection(on ? Qt::RightToLeft : Qt::LeftToRight);
    notify(QStringLiteral("RightToLeft"));
}

void Nedo::setPasswordChar(const QString& character)
{
    if (character.size() > 1)
        throw vb::Error(380, QStringLiteral("PasswordChar"));
    m_PasswordChar = character;
    txtTextBox->setEchoMode(character.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
    notify(QStringLiteral("PasswordChar"));
}

int Nedo::selLength() const { return int(txtTextBox->selectedText().size()); }

void Nedo::setSelLength(int length)
{
    if (length < 0)
        throw vb::Error(380, QStringLiteral("SelLength"));
    const int start = selStart();
    const int available = int(txtTextBox->text().size()) - start;
    txtTextBox->setSelection(start, std::min(length, available));
    noteCaretPlaced();
    notify(QStringLiteral("SelLength"));
}

int Nedo::selStart() const
{
    return txtTextBox->hasSelectedText() ? txtTextBox->selectionStart() : txtTextBox->cursorPosition();
}

void Nedo::setSelStart(int start)
{
    if (start < 0)
        throw vb::Error(380, QStringLiteral("SelStart"));
    txtTextBox->setCursorPosition(std::min(start, int(txtTextBox->text().size())));
    noteCaretPlaced();
    notify(QStringLiteral("SelStart"));
}

QString Nedo::selText() const { return txtTextBox->selectedText(); }

void Nedo::setSelText(const QString& text)
{
    {
        const QScopedValueRollback<bool> writing(m_Writing, true);
        txtTextBox->insert(text);
    }
    noteCaretPlaced();
    notify(QStringLiteral("SelText"));
}

// The caret placed by the host counts for the box the clerk is in, or has been put in: a box
// placed in while the focus is elsewhere (its properties read at load) gets its entry's selection.
void Nedo::noteCaretPlaced()
{
    if (txtTextBox->window()->focusWidget() == txtTextBox)
        m_CaretPlaced = true;
}

QString Nedo::text() const { return UnformattedText(); }

void Nedo::setText(const QString& text)
{
    setBoxText(text);
    FormatOnLeave();
    notify(QStringLiteral("Text"));
}

QString Nedo::toolTipText() const { return txtTextBox->toolTip(); }

void Nedo::setToolTipText(const QString& text)
{
    txtTextBox->setToolTip(text);
    notify(QStringLiteral("ToolTipText"));
}

void Nedo::setAutoTab(bool on)
{
    m_AutoTab = on;
    notify(QStringLiteral("AutoTab"));
}

void Nedo::setChangeColorOnGotFocus(bool on)
{
    m_Colours.changeOnGotFocus = on;
    notify(QStringLiteral("ChangeColorOnGotFocus"));
}

void Nedo::setGotFocusBackColor(quint32 colour)
{
    m_Colours.gotFocusBack = colour;
    notify(QStringLiteral("GotFocusBackColor"));
}

void Nedo::setGotFocusForeColor(quint32 colour)
{
    m_Colours.gotFocusFore = colour;
    notify(QStringLiteral("GotFocusForeColor"));
}

void Nedo::setDataType(int type)
{
    m_DataType = type;
    if (type == dtDate) {
        setDataFormat(kDatePattern);
    } else if (type == dtNumberDecimal) {
        setDataFormat(kDecimalPattern);
        setDateDefault(QString());
    } else if (type == dtWholeNumber) {
        setDataFormat(kWholePattern);
        setDateDefault(QString());
    }
    notify(QStringLiteral("DataType"));
}

void Nedo::setSelTextOnGotFocus(bool on)
{
    m_SelTextOnGotFocus = on;
    notify(QStringLiteral("SelTextOnGotFocus"));
}

void Nedo::setDateDefault(const QString& date)
{
    if (!date.isEmpty() && !NedoText::readDate(date)) {
        ui::MsgBox::show(QStringLiteral("Invalid Date"), vbOKOnly, QStringLiteral("Error!"));
        return;
    }
    m_DateDefault = date;
    notify(QStringLiteral("DateDefault"));
}

void Nedo::setDataFormat(const QString& pattern)
{
    m_DataFormat = pattern;
    notify(QStringLiteral("DataFormat"));
    if (m_DataType == dtDate)
        setMaxLength(pattern == kSlashDatePattern || pattern == kDatePattern ? 10 : 0);
}

// ---------------------------------------------------------------------------------------- methods

void Nedo::Refresh() { txtTextBox->update(); }

void Nedo::OLEDrag()
{
    auto* data = new QMimeData; // the drag owns it
    data->setText(txtTextBox->hasSelectedText() ? txtTextBox->selectedText() : txtTextBox->text());
    int allowed = 3; // copy and move
    emit oleStartDrag(data, allowed);
    auto* drag = new QDrag(txtTextBox);
    drag->setMimeData(data);
    Qt::DropActions actions;
    if (allowed & 1)
        actions |= Qt::CopyAction;
    if (allowed & 2)
        actions |= Qt::MoveAction;
    const Qt::DropAction done = drag->exec(actions ? actions : Qt::CopyAction);
    int effect = done == Qt::MoveAction ? 2 : done == Qt::CopyAction ? 1 : 0;
    emit oleCompleteDrag(effect);
}

QString Nedo::GetFormattedText() const { return txtTextBox->text(); }

QSize Nedo::sizeHint() const { return txtTextBox->sizeHint(); }

QSize Nedo::minimumSizeHint() const
{
    return { qMax(txtTextBox->minimumSizeHint().width(), figureWidth()), ui::twips::toPixels(kMinimumHeightTwips) };
}

bool Nedo::holdsFigures() const { return m_DataType == dtNumberDecimal || m_DataType == dtWholeNumber; }

int Nedo::figureWidth() const
{
    // A figure is read whole or not at all: a number or date box is laid out as wide as the number
    // or date it shows.
    if (!(holdsFigures() || m_DataType == dtDate) || txtTextBox->text().isEmpty())
        return 0;
    const QFontMetrics fm(txtTextBox->font());
    const QMargins m = txtTextBox->textMargins();
    const int frame
        = txtTextBox->hasFrame() ? 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, txtTextBox) : 0;
    return fm.horizontalAdvance(txtTextBox->text()) + m.left() + m.right() + frame + 2 * 2 + 1;
}

// ---------------------------------------------------------------------------------------- events

void Nedo::changeEvent(QEvent* event)
{
    // Enabling or disabling through QWidget* misses setEnabled(); keep the colour rule anyway.
    if (event->type() == QEvent::EnabledChange && !m_Reading) {
        const bool own = !testAttribute(Qt::WA_ForceDisabled);
        if (own != m_OwnEnabled) {
            m_OwnEnabled = own;
            applyEnabledColour();
            notify(QStringLiteral("Enabled"));
        }
    }
    QWidget::changeEvent(event);
}

void Nedo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    txtTextBox->setGeometry(rect());
}

bool Nedo::boxKeyDown(QKeyEvent* event)
{
    m_CaretPlaced = false;
    int keyCode = ui::toVbKey(event);
    if (keyCode == 0)
        return true;
    int shift = ui::vbShift(event->modifiers());
    // Shift+Insert pastes like Ctrl+V.
    if (keyCode == vbKeyInsert && (shift & vbShiftMask))
        m_Pasted = true;
    QPointer<Nedo> self(this);
    emit keyDown(keyCode, shift);
    if (!self)
        return false;
    if (keyCode == vbKeyControl || keyCode == vbKeyMenu) {
        // The clerk stays in the box: a Ctrl or Alt shortcut sees the completed text, and what was
        // selected stays selected (all of it when it was all), so the next key still replaces it.
        const QString before = txtTextBox->text();
        const bool all = !before.isEmpty() && txtTextBox->selectedText() == before;
        const int start = txtTextBox->selectionStart();
        const int length = int(txtTextBox->selectedText().size());
        const int caret = txtTextBox->cursorPosition();
        FormatOnLeave();
        if (!self)
            return false;
        if (all)
            txtTextBox->selectAll();
        else if (txtTextBox->text() == before && length > 0)
            txtTextBox->setSelection(start, length);
        else if (txtTextBox->text() == before)
            txtTextBox->setCursorPosition(caret);
    } else if (keyCode == vbKeyReturn || keyCode == vbKeyTab) {
        FormatOnLeave();
    }
    // Enter or Tab does not move on with a number that cannot be stored.
    if ((keyCode == vbKeyReturn || keyCode == vbKeyTab) && refuseUnstorableNumber(false))
        return false;
    return true;
}

bool Nedo::boxKeyPress(QKeyEvent* event)
{
    int keyAscii = ui::toVbAscii(event);
    if (keyAscii == 0 || keyAscii == 9)
        return true;
    const int typed = keyAscii;
    QPointer<Nedo> self(this);
    emit keyPress(keyAscii);
    if (!self)
        return false;
    if (keyAscii == 22)
        m_Pasted = true;
    // Ctrl+A selects the whole text in every kind of box; it types nothing.
    if (keyAscii == 1 && event->matches(QKeySequence::SelectAll)) {
        txtTextBox->selectAll();
        return false;
    }
    keyAscii = filterKey(keyAscii);
    if (refuseUnstorableKey(keyAscii))
        return false;
    if (refuseKeyOfFullBox(keyAscii))
        return false;
    if (keyAscii == 13 && m_AutoTab) {
        ui::sendTab(txtTextBox);
        keyAscii = 0;
    }
    if (keyAscii == 0) {
        // A refused Esc still reaches the form (its Cancel button).
        if (typed == 27)
            event->ignore();
        return false;
    }
    if (keyAscii != typed) {
        typeCharacter(keyAscii);
        return false;
    }
    return true;
}

void Nedo::boxKeyUp(QKeyEvent* event)
{
    int keyCode = ui::toVbKey(event);
    if (keyCode == 0)
        return;
    int shift = ui::vbShift(event->modifiers());
    emit keyUp(keyCode, shift);
}

void Nedo::typeCharacter(int keyAscii)
{
    switch (keyAscii) {
    case 8:
        txtTextBox->backspace();
        break;
    case 3:
        txtTextBox->copy();
        break;
    case 22:
        if (holdsFigures())
            pasteNumber(QGuiApplication::clipboard()->text());
        else
            txtTextBox->paste();
        break;
    case 24:
        txtTextBox->cut();
        break;
    default:
        if (keyAscii >= 32)
            txtTextBox->insert(QString(characterOf(keyAscii)));
        break;
    }
}

bool Nedo::isAlfaKey(int keyAscii) const
{
    if (isLetter(keyAscii) || keyAscii == 3 || keyAscii == 22 || keyAscii == 24)
        return true;
    if (keyAscii <= 0)
        return false;
    return m_AcceptAsAlfa.contains(characterOf(keyAscii), Qt::CaseInsensitive);
}

int Nedo::filterKey(int k)
{
    switch (m_DataType) {
    case dtAlfaNumeric:
    case dtAlfaNumericProperCase:
    case dtAlfaNumericUpperCase:
        return isDigit(k) || isAlfaKey(k) || k == 8 || k == 13 ? k : 0;
    case dtAlfaOnly:
    case dtAlfaOnlyProperCase:
    case dtAlfaOnlyUpperCase:
        return isAlfaKey(k) || k == 8 || k == 13 || k == 32 ? k : 0;
    case dtDate:
        if (isDigit(k) || k == '-' || k == '/' || k == ' ' || k == ':' || isEditingKey(k))
            return k;
        return QStringLiteral("APMapm").contains(characterOf(k)) ? k : 0;
    case dtNumberDecimal:
        if (k == '-') {
            if (m_AllowNegativeNumbers)
                negateText();
            return 0;
        }
        if (k == '.')
            return txtTextBox->text().contains(u'.') ? 0 : k;
        return isDigit(k) || isEditingKey(k) ? k : 0;
    case dtWholeNumber:
        if (k == '-') {
            if (m_AllowNegativeNumbers)
                negateText();
            return 0;
        }
        return isDigit(k) || isEditingKey(k) ? k : 0;
    default:
        return k;
    }
}

void Nedo::negateText()
{
    setBoxText(NedoText::negated(txtTextBox->text()));
    txtTextBox->setCursorPosition(int(txtTextBox->text().size()));
}

void Nedo::boxTextChanged()
{
    m_TextBeforeEdit = txtTextBox->text();
    if (!m_PrintingFigure)
        m_FigureAsTyped = QString();
    if (figureWidth() > width())
        updateGeometry();
    if (!m_Loaded)
        return;
    QPointer<Nedo> self(this);
    emit change();
    if (!self)
        return;
    m_Changed = true;
    convertCase();
}

void Nedo::convertCase()
{
    const QString text = txtTextBox->text();
    QString converted;
    switch (m_DataType) {
    case dtAlfaNumericProperCase:
    case dtAlfaOnlyProperCase:
    case dtProperCase:
        // Leading blanks vanish; every later blank stays.
        for (QString piece : text.split(u' ')) {
            if (!piece.isEmpty())
                piece[0] = piece[0].toUpper();
            if (converted.isEmpty())
                converted = piece;
            else
                converted += u' ' + piece;
        }
        break;
    case dtAlfaNumericUpperCase:
    case dtAlfaOnlyUpperCase:
    case dtNoneButUpperCase:
        converted = text.toUpper();
        break;
    case dtLowerCase:
        converted = text.toLower();
        break;
    default:
        return;
    }
    if (converted == text)
        return;
    const int caret = txtTextBox->cursorPosition();
    {
        const QScopedValueRollback<bool> writing(m_Writing, true);
        txtTextBox->setText(converted); // raises change() again, nested
    }
    txtTextBox->setCursorPosition(std::min(caret, int(converted.size())));
}

void Nedo::boxFocusIn()
{
    m_CaretPlaced = false;
    m_Colours.enter(txtTextBox);
    if (m_SelTextOnGotFocus)
        txtTextBox->setSelection(0, int(txtTextBox->text().size()));
    const QString before = txtTextBox->text();
    QPointer<Nedo> self(this);
    emit gotFocus();
    if (!self)
        return;
    m_TextOnEntry = txtTextBox->text();
    // A value the host proposes on entry comes selected too, so typing replaces it.
    if (m_SelTextOnGotFocus && txtTextBox->text() != before && txtTextBox->window()->focusWidget() == txtTextBox)
        txtTextBox->selectAll();
}

void Nedo::boxFocusOut()
{
    m_Colours.leave(txtTextBox);
    QPointer<Nedo> self(this);
    FormatOnLeave();
    if (self && refuseUnstorableNumber(true))
        return;
    // Left with a text longer than the box, it reads from its first letter, not from where the
    // typing ended.
    if (self && !txtTextBox->hasFocus()
        && txtTextBox->fontMetrics().horizontalAdvance(txtTextBox->text()) > txtTextBox->contentsRect().width())
        txtTextBox->setCursorPosition(0);
    if (self)
        emit lostFocus();
}

// What the clerk reads beside the box, never its internal name.
QString Nedo::refusalCaption() const
{
    if (!m_RefusalCaption.isEmpty())
        return m_RefusalCaption;
    const QString caption = ui::controlCaption(this);
    return caption.isEmpty() ? QStringLiteral("This box") : caption;
}

QString Nedo::unstorableRefusal(const QString& text) const
{
    if (!m_RefusesUnstorableNumbers || (m_DataType != dtNumberDecimal && m_DataType != dtWholeNumber) || !isEnabled()
        || txtTextBox->isReadOnly())
        return {};
    return vb::numberRefusal(refusalCaption(), QString(text).remove(u','));
}

// A pasted text is no typed key: cleaning it up afterwards would store another number than the
// one pasted (1e309 read as 1,309, -5 as 5, 0x1F as 1), and the host's change handlers would
// compute with it first. It is taken whole or refused before it reaches the box.
QString Nedo::pasteRefusal(const QString& pasted, QString* result, int* caret) const
{
    const QString caption = refusalCaption();
    const std::optional<QString> plain = vb::plainNumber(pasted);
    if (!plain)
        return caption + QStringLiteral(" is not a number.");
    if (plain->startsWith(u'-') && !m_AllowNegativeNumbers)
        return caption + QStringLiteral(" cannot be negative.");
    if (m_DataType == dtWholeNumber && plain->contains(u'.'))
        return caption + QStringLiteral(" takes whole numbers only.");
    // The box's text with the paste in place of the selection, as a plain number.
    const QString text = txtTextBox->text();
    const int start = txtTextBox->hasSelectedText() ? txtTextBox->selectionStart() : txtTextBox->cursorPosition();
    const QString before = text.left(start).remove(u',');
    const QString after = text.mid(start + txtTextBox->selectedText().size()).remove(u',');
    const QString whole = before + *plain + after;
    if (!NedoText::isNumber(whole) || (m_DataType == dtWholeNumber && whole.contains(u'.')))
        return caption + QStringLiteral(" is not a number.");
    if (!vb::numberFitsField(whole))
        return caption + QStringLiteral(" is too large to be stored.");
    // Cut to fit, it would be another number.
    if (m_MaxLength > 0 && whole.size() > m_MaxLength)
        return caption + QStringLiteral(" holds at most %1 characters.").arg(m_MaxLength);
    *result = whole;
    *caret = int(before.size() + plain->size());
    return {};
}

void Nedo::pasteNumber(const QString& pasted)
{
    if (txtTextBox->isReadOnly() || pasted.isEmpty())
        return;
    // What comes in is checked here: nothing is left for the leave-time cleaning to strip.
    m_Pasted = false;
    QString whole;
    int caret = 0;
    const QString refusal = pasteRefusal(pasted, &whole, &caret);
    if (!refusal.isEmpty()) {
        QPointer<Nedo> self(this);
        ui::MsgBox::show(refusal, vbOKOnly | vbCritical, QStringLiteral("Error!"));
        if (self && txtTextBox->isVisible() && txtTextBox->isEnabled() && !txtTextBox->hasFocus())
            txtTextBox->setFocus(Qt::OtherFocusReason);
        return;
    }
    setBoxText(whole);
    txtTextBox->setCursorPosition(caret);
}

// True when a character typed would go past the box's length: the box takes it not, and says
// nothing (the clerk sees that it did not come).
bool Nedo::refuseKeyOfFullBox(int keyAscii)
{
    if (keyAscii < 32 || m_MaxLength <= 0 || txtTextBox->isReadOnly())
        return false;
    return textlength::characterCount(txtTextBox->text()) - textlength::characterCount(txtTextBox->selectedText())
        >= m_MaxLength;
}

// The edit under way, the text before it compared with the text after it, is cut to the room the
// box has left, where a whole character ends; a clerk's edit cut so is told, once it is over.
QValidator::State Nedo::fitToLength(QString& input, int& pos)
{
    if (m_MaxLength <= 0 || textlength::characterCount(input) <= m_MaxLength)
        return QValidator::Acceptable;
    const QString& before = m_TextBeforeEdit;
    const QString result = textlength::fittedEdit(before, input, m_MaxLength, pos);
    const bool clerk = !m_Writing && !m_Reading;
    if (clerk && !m_CutToTell) {
        m_CutToTell = true;
        QMetaObject::invokeMethod(this, &Nedo::tellCutAtLength, Qt::QueuedConnection);
    }
    // Nothing of it fits: the box stays as it was, and reports no change.
    if (clerk && result == before)
        return QValidator::Invalid;
    input = result;
    return QValidator::Acceptable;
}

// What a paste or a drop brought beyond the length is lost where the clerk cannot see it.
void Nedo::tellCutAtLength()
{
    m_CutToTell = false;
    ui::MsgBox::show(refusalCaption() + QStringLiteral(" holds at most %1 characters.").arg(m_MaxLength),
        vbOKOnly | vbInformation, QStringLiteral("Information!"));
    // The clerk goes on after what went in.
    m_CaretPlaced = true;
}

// A message answered while the clerk was in the box, or after which the step put him in it: kept
// there (or put back) after a refusal, the box takes the focus as given back and selects its text
// as on entry, unless the step placed the caret itself. Left meanwhile for another control, it
// does its leaving now.
// A box the step put the clerk in while its window still waits for the window manager to hand it
// the keyboard again has had no focus yet, yet the clerk's keys come to it from now on: it is
// entered now, and the focus that comes with the window, whenever it comes, is no new entry.
void Nedo::boxMessageAnswered()
{
    const bool placed = m_CaretPlaced;
    m_CaretPlaced = false;
    if (txtTextBox->window()->focusWidget() != txtTextBox) {
        txtTextBox->leaveParked();
        return;
    }
    if (!isEnabled() || !isVisible())
        return;
    if (!txtTextBox->hasFocus() && !txtTextBox->isParked()) {
        const int caret = txtTextBox->cursorPosition();
        const int start = txtTextBox->selectionStart();
        const int length = int(txtTextBox->selectedText().size());
        const QPointer<Nedo> self(this);
        txtTextBox->enterBeforeItsWindow();
        if (self && placed) {
            if (length > 0)
                txtTextBox->setSelection(start, length);
            else
                txtTextBox->setCursorPosition(caret);
        }
        return;
    }
    if (!placed && m_SelTextOnGotFocus)
        txtTextBox->selectAll();
}

// True when the digit typed would give a number that no field can store: refused, in words.
bool Nedo::refuseUnstorableKey(int keyAscii)
{
    if (!isDigit(keyAscii) && keyAscii != '.')
        return false;
    QString text = txtTextBox->text();
    if (txtTextBox->hasSelectedText())
        text.replace(txtTextBox->selectionStart(), txtTextBox->selectedText().size(), QChar(keyAscii));
    else
        text.insert(txtTextBox->cursorPosition(), QChar(keyAscii));
    const QString refusal = unstorableRefusal(text);
    if (refusal.isEmpty())
        return false;
    ui::MsgBox::show(refusal, vbOKOnly | vbCritical, QStringLiteral("Error!"));
    return true;
}

// True when the box holds a number that no field can store: the clerk is told so and stays in the
// box with the text selected (once the focus change under way is over, when leaving).
bool Nedo::refuseUnstorableNumber(bool refocusLater)
{
    if (!isVisible())
        return false;
    const QString refusal = unstorableRefusal(txtTextBox->text());
    if (refusal.isEmpty())
        return false;
    QPointer<Nedo> self(this);
    const auto back = [self] {
        if (self && self->isVisible() && self->isEnabled()) {
            self->txtTextBox->setFocus(Qt::OtherFocusReason);
            self->txtTextBox->selectAll();
        }
    };
    setBoxText(vb::numberFitsField(QString(m_TextOnEntry).remove(u',')) ? m_TextOnEntry : QString());
    m_Changed = false;
    // A click on a button (Save) that took the focus from here is not acted on. Its press comes
    // once the message is answered (the message's own loop must not end the swallower first).
    QPointer<QAbstractButton> button
        = refocusLater ? qobject_cast<QAbstractButton*>(QApplication::focusWidget()) : nullptr;
    ui::MsgBox::show(refusal, vbOKOnly | vbCritical, QStringLiteral("Error!"));
    if (button)
        new PressSwallower(button);
    if (refocusLater)
        QMetaObject::invokeMethod(this, back, Qt::QueuedConnection);
    else
        back();
    return true;
}

void Nedo::boxMouse(QMouseEvent* event)
{
    const int button = ui::vbButton(event);
    const int shift = ui::vbShift(event->modifiers());
    const float x = toTwips(event->position().x());
    const float y = toTwips(event->position().y());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        emit mouseDown(button, shift, x, y);
        // The right button opens the box's menu, which can paste.
        if (button == vbRightButton)
            m_Pasted = true;
        break;
    case QEvent::MouseButtonRelease:
        emit mouseUp(button, shift, x, y);
        if (event->button() == Qt::LeftButton && txtTextBox->rect().contains(event->position().toPoint()))
            emit click();
        break;
    case QEvent::MouseMove:
        emit mouseMove(button, shift, x, y);
        break;
    case QEvent::MouseButtonDblClick:
        emit dblClick();
        break;
    default:
        break;
    }
}

// ------------------------------------------------------------------------------ leave-time work

void Nedo::FormatOnLeave()
{
    switch (m_DataType) {
    case dtAlfaNumeric:
    case dtAlfaNumericProperCase:
    case dtAlfaNumericUpperCase:
        StripPasted(&Nedo::keepAlfaNumeric);
        ApplyDataFormat();
        break;
    case dtAlfaOnly:
    case dtAlfaOnlyProperCase:
    case dtAlfaOnlyUpperCase:
        StripPasted(&Nedo::keepAlfa);
        ApplyDataFormat();
        break;
    case dtDate:
        CompleteDate();
        break;
    case dtNone:
        ApplyDataFormat();
        break;
    case dtNumberDecimal:
        StripPastedNumber(true);
        FormatNumberText();
        break;
    case dtWholeNumber:
        StripPastedNumber(false);
        FormatNumberText();
        break;
    default:
        break;
    }
    m_Changed = false;
    m_Pasted = false;
}

QString Nedo::UnformattedText() const
{
    QString text = txtTextBox->text();
    if (m_DataType == dtNumberDecimal || m_DataType == dtWholeNumber)
        text.remove(u',');
    return text;
}

bool Nedo::keepAlfaNumeric(QChar c) const { return isDigit(c.unicode()) || keepAlfa(c); }

bool Nedo::keepAlfa(QChar c) const
{
    return isLetter(c.unicode()) || c.unicode() == 3 || c.unicode() == 22 || c.unicode() == 24
        || m_AcceptAsAlfa.contains(c, Qt::CaseInsensitive);
}

bool Nedo::keepDecimal(QChar c) const { return isDigit(c.unicode()) || c == u'.'; }

bool Nedo::keepWhole(QChar c) const { return isDigit(c.unicode()); }

// Only what a paste may have brought in is cleaned: text typed through the key filter, or set
// by the host, is left alone.
void Nedo::StripPasted(bool (Nedo::*keep)(QChar) const)
{
    const QString text = txtTextBox->text();
    if (!m_Pasted || !m_Changed || text.isEmpty())
        return;
    QString kept;
    for (QChar c : text) {
        if ((this->*keep)(c))
            kept += c;
    }
    setBoxText(kept);
}

void Nedo::StripPastedNumber(bool decimals)
{
    if (!m_Pasted || !m_Changed || txtTextBox->text().isEmpty())
        return;
    StripPasted(decimals ? &Nedo::keepDecimal : &Nedo::keepWhole);
    if (!NedoText::isNumber(UnformattedText()))
        setBoxText(QString());
    else
        FormatNumberText();
}

void Nedo::FormatNumberText()
{
    const QString text = txtTextBox->text();
    if (!m_UseDataFormatForNumbers || !NedoText::isNumber(text))
        return;
    // A number beyond what a double holds keeps its digits, for the form to refuse, rather
    // than turning into "inf".
    bool ok = false;
    const double value = QString(text).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
    if (ok && !std::isfinite(value))
        return;
    if (!ok && text.size() > 300)
        return;
    const QString figure = UnformattedText();
    {
        const QScopedValueRollback<bool> printing(m_PrintingFigure, true);
        setBoxText(NedoText::print(text, m_DataFormat));
    }
    if (UnformattedText() != figure)
        m_FigureAsTyped = figure;
}

QString Nedo::figureAsTyped() const { return m_FigureAsTyped.isNull() ? UnformattedText() : m_FigureAsTyped; }

void Nedo::ApplyDataFormat()
{
    if (!m_DataFormat.isEmpty())
        setBoxText(NedoText::print(txtTextBox->text(), m_DataFormat));
}

QDate Nedo::referenceDate() const
{
    // A stored date default that is no date cannot give a day or month; today stands in.
    if (!m_DateDefault.isEmpty()) {
        if (const auto date = NedoText::readDate(m_DateDefault))
            return *date;
    }
    return NedoText::today();
}

void Nedo::CompleteDate()
{
    m_DateSeparator = NedoText::dateSeparator(m_DataFormat);
    m_TypedDate = txtTextBox->text();
    if (txtTextBox->text().isEmpty())
        setBoxText(m_DateDefault);
    QString text = txtTextBox->text();
    if (!vb::trim(text).isEmpty()) {
        while (!text.isEmpty() && !isDigit(text.back().unicode()))
            text.chop(1);
        while (!text.isEmpty() && !isDigit(text.front().unicode()))
            text.remove(0, 1);
        setBoxText(text);
    }
    if (!FixDateYear())
        DateFromDigits();
}

bool Nedo::FixDateYear()
{
    const QString text = txtTextBox->text();
    const auto date = NedoText::readDate(text);
    if (!date)
        return false;
    QString printed = NedoText::print(text, m_DataFormat);
    if (!m_DateDefault.isEmpty()) {
        // An empty separator is found at once and splits nothing, as a text search would.
        const bool hasSeparator = m_DateSeparator.isEmpty() || text.contains(m_DateSeparator);
        const qsizetype pieces = m_DateSeparator.isEmpty() ? 1 : text.split(m_DateSeparator).size();
        if (hasSeparator && pieces < 3) {
            // Day and month typed: the year comes from the date default. They are read in that
            // year, so that 29-2 stays the 29th of February in a leap year.
            const int year = referenceDate().year();
            const QDate inYear = NedoText::readDate(text, year).value_or(*date);
            printed = NedoText::printDate(inYear, text, m_DataFormat);
            printed.replace(QString::number(inYear.year()), QString::number(year));
        }
    }
    setBoxText(printed);
    txtTextBox->setCursorPosition(int(printed.size()));
    return true;
}

void Nedo::DateFromDigits()
{
    const QString text = vb::trim(txtTextBox->text());
    const qsizetype n = text.size();
    const QDate reference = referenceDate();
    const QString s = m_DateSeparator;
    const QString refMonth = QString::number(reference.month());
    auto L = [&](int k) { return text.left(k); };
    auto R = [&](int k) { return text.right(k); };
    auto M = [&](int i, int k) { return text.mid(i - 1, k); };
    auto isDate = [](const QString& t) { return NedoText::readDate(t).has_value(); };
    auto before2000 = [](const QString& t) {
        const auto d = NedoText::readDate(t);
        return d && d->year() < 2000;
    };
    auto equalsMonth = [&](const QString& piece) {
        bool ok = false;
        const int value = piece.toInt(&ok);
        return ok && value == reference.month();
    };

    QString built = text;
    switch (n) {
    case 1:
        built = L(1) + s + refMonth;
        break;
    case 2:
        if (L(2).toInt() <= NedoText::daysInMonth(reference.month(), reference.year()))
            built = L(2) + s + refMonth;
        else
            built = L(1) + s + R(1);
        break;
    case 3:
        if (equalsMonth(R(1)))
            built = L(2) + s + R(1);
        else if (equalsMonth(R(2)))
            built = L(1) + s + R(2);
        else
            built = L(2) + s + R(1);
        if (before2000(built))
            built = L(1) + s + M(2, 1) + s + R(1);
        break;
    case 4:
        built = L(2) + s + R(2);
        if (!isDate(built))
            built = L(1) + s + M(2, 1) + s + R(2);
        if (before2000(built))
            built = L(2) + s + M(3, 1) + s + R(1);
        break;
    case 5:
        built = L(2) + s + M(3, 1) + s + R(2);
        if (!isDate(built))
            built = L(1) + s + M(2, 2) + s + R(2);
        break;
    case 6:
        built = L(2) + s + M(3, 2) + s + R(2);
        if (!isDate(built))
            built = L(1) + s + M(2, 1) + s + R(4);
        break;
    case 7:
        built = L(1) + s + M(2, 2) + s + R(4);
        if (!isDate(built))
            built = L(2) + s + M(3, 1) + s + R(4);
        break;
    case 8:
        built = L(2) + s + M(3, 2) + s + R(4);
        break;
    default:
        built = txtTextBox->text();
        break;
    }
    setBoxText(built);
    if (!FixDateYear()) {
        // An impossible entry falls back to the date default (or an empty box).
        if (m_KeepImpossibleDate && !vb::trim(m_TypedDate).isEmpty()) {
            setBoxText(m_TypedDate);
            return;
        }
        setBoxText(m_DateDefault);
        FixDateYear();
    }
}

// ----------------------------------------------------------------------------------- persistence

void Nedo::applyDataTypeDefaults()
{
    if (m_DataType == dtDate) {
        if (m_DataFormat.isEmpty())
            m_DataFormat = kDatePattern;
        if (m_DataFormat == kDatePattern || m_DataFormat == kSlashDatePattern)
            setMaxLength(10);
    } else if (m_DataType == dtNumberDecimal || m_DataType == dtWholeNumber) {
        if (m_DataFormat.isEmpty())
            m_DataFormat = m_DataType == dtNumberDecimal ? kDecimalPattern : kWholePattern;
        setAlignment(1);
    }
}

void Nedo::readProperties(const ui::PropertyBag& bag)
{
    struct ReadingGuard {
        bool& flag;
        explicit ReadingGuard(bool& f)
            : flag(f)
        {
            flag = true;
        }
        ~ReadingGuard() { flag = false; }
    } guard(m_Reading);

    m_Loaded = false;
    QString accept = bag.read(QStringLiteral("AcceptAsAlfa"), QStringLiteral(" ")).toString();
    if (!accept.contains(u' '))
        accept += u' ';
    m_AcceptAsAlfa = accept;
    m_AutoTab = bag.read(QStringLiteral("AutoTab"), false).toBool();
    m_Colours.changeOnGotFocus = bag.read(QStringLiteral("ChangeColorOnGotFocus"), true).toBool();
    m_DataType = bag.read(QStringLiteral("DataType"), int(dtProperCase)).toInt();
    m_DataFormat = bag.read(QStringLiteral("DataFormat"), QString()).toString();
    m_DateDefault = bag.read(QStringLiteral("DateDefault"), QString()).toString();
    m_Colours.gotFocusBack = quint32(bag.read(QStringLiteral("GotFocusBackColor"), int(0x40C0)).toInt());
    m_Colours.gotFocusFore = quint32(bag.read(QStringLiteral("GotFocusForeColor"), int(0xFFFFFF)).toInt());
    m_SelTextOnGotFocus = bag.read(QStringLiteral("SelTextOnGotFocus"), true).toBool();
    setAlignment(bag.read(QStringLiteral("Alignment"), QVariant::fromValue(int16(0))).toInt());
    setAppearance(bag.read(QStringLiteral("Appearance"), QVariant::fromValue(int16(1))).toInt());
    m_Colours.setBack(quint32(bag.read(QStringLiteral("BackColor"), int(vbWindowBackground)).toInt()));
    m_Colours.setFore(quint32(bag.read(QStringLiteral("ForeColor"), int(vbWindowText)).toInt()));
    m_Colours.paint(txtTextBox);
    // The stored fore colour already says how a disabled box looks.
    m_OwnEnabled = bag.read(QStringLiteral("Enabled"), true).toBool();
    QWidget::setEnabled(m_OwnEnabled);
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    QWidget::setFont(bag.read(QStringLiteral("Font"), ambient).value<QFont>());
    setBorderStyle(bag.read(QStringLiteral("BorderStyle"), QVariant::fromValue(int16(1))).toInt());
    setLocked(bag.read(QStringLiteral("Locked"), false).toBool());
    setOleDragMode(bag.read(QStringLiteral("OLEDragMode"), QVariant::fromValue(int16(0))).toInt());
    setOleDropMode(bag.read(QStringLiteral("OLEDropMode"), QVariant::fromValue(int16(0))).toInt());
    setPasswordChar(bag.read(QStringLiteral("PasswordChar"), QString()).toString());
    setSelLength(bag.read(QStringLiteral("SelLength"), 0).toInt());
    setSelStart(bag.read(QStringLiteral("SelStart"), 0).toInt());
    setSelText(bag.read(QStringLiteral("SelText"), QString()).toString());
    txtTextBox->setText(bag.read(QStringLiteral("Text"), QString()).toString());
    setToolTipText(bag.read(QStringLiteral("ToolTipText"), QString()).toString());
    setMaxLength(bag.read(QStringLiteral("MaxLength"), 0).toInt());
    setMouseIcon(bag.read(QStringLiteral("MouseIcon"), QPixmap()).value<QPixmap>());
    setMousePointer(bag.read(QStringLiteral("MousePointer"), QVariant::fromValue(int16(0))).toInt());
    setRightToLeft(bag.read(QStringLiteral("RightToLeft"), false).toBool());
    applyDataTypeDefaults();
    m_Loaded = true;
}

void Nedo::writeProperties(ui::PropertyBag& bag) const
{
    const QFont f = font();
    bag.write(QStringLiteral("AcceptAsAlfa"), m_AcceptAsAlfa, QStringLiteral(" "));
    bag.write(QStringLiteral("AutoTab"), m_AutoTab, false);
    bag.write(QStringLiteral("ChangeColorOnGotFocus"), m_Colours.changeOnGotFocus, true);
    bag.write(QStringLiteral("DataType"), m_DataType, int(dtProperCase));
    bag.write(QStringLiteral("DateDefault"), m_DateDefault, QString());
    bag.write(QStringLiteral("DataFormat"), m_DataFormat, QString());
    bag.write(QStringLiteral("GotFocusBackColor"), int(m_Colours.gotFocusBack), int(0x40C0));
    bag.write(QStringLiteral("GotFocusForeColor"), int(m_Colours.gotFocusFore), int(0xFFFFFF));
    bag.write(QStringLiteral("SelTextOnGotFocus"), m_SelTextOnGotFocus, true);
    bag.write(QStringLiteral("Alignment"), QVariant::fromValue(int16(m_Alignment)), QVariant::fromValue(int16(0)));
    bag.write(QStringLiteral("Appearance"), QVariant::fromValue(int16(m_Appearance)), QVariant::fromValue(int16(1)));
    bag.write(QStringLiteral("BackColor"), int(m_Colours.shownBack), int(vbWindowBackground));
    bag.write(QStringLiteral("ForeColor"), int(m_Colours.shownFore), int(vbWindowText));
    bag.write(QStringLiteral("Enabled"), m_OwnEnabled, true);
    bag.set(QStringLiteral("Font"), f);
    bag.write(QStringLiteral("BorderStyle"), QVariant::fromValue(int16(m_BorderStyle)), QVariant::fromValue(int16(1)));
    // Font parts for older readers; reading takes the font whole. A Boolean never equals the
    // integer 1, so FontBold is always stored.
    bag.write(QStringLiteral("FontBold"), f.bold(), QVariant::fromValue(int16(1)));
    bag.write(QStringLiteral("FontItalic"), f.italic(), QVariant::fromValue(int16(0)));
    bag.write(QStringLiteral("FontName"), f.family(), QString());
    bag.write(QStringLiteral("FontSize"), float(f.pointSizeF()), float(0));
    bag.write(QStringLiteral("FontStrikethru"), f.strikeOut(), QVariant::fromValue(int16(0)));
    bag.write(QStringLiteral("FontUnderline"), f.underline(), QVariant::fromValue(int16(0)));
    bag.write(QStringLiteral("Locked"), locked(), false);
    bag.write(QStringLiteral("OLEDragMode"), QVariant::fromValue(int16(m_OleDragMode)), QVariant::fromValue(int16(0)));
    bag.write(QStringLiteral("OLEDropMode"), QVariant::fromValue(int16(m_OleDropMode)), QVariant::fromValue(int16(0)));
    bag.write(QStringLiteral("PasswordChar"), m_PasswordChar, QString());
    bag.write(QStringLiteral("SelLength"), selLength(), 0);
    bag.write(QStringLiteral("SelStart"), selStart(), 0);
    bag.write(QStringLiteral("SelText"), selText(), QString());
    bag.write(QStringLiteral("Text"), txtTextBox->text(), QString());
    bag.write(QStringLiteral("ToolTipText"), toolTipText(), QString());
    bag.write(QStringLiteral("MaxLength"), m_MaxLength, 0);
    if (!m_MouseIcon.isNull())
        bag.set(QStringLiteral("MouseIcon"), m_MouseIcon);
    else
        bag.remove(QStringLiteral("MouseIcon"));
    bag.write(
        QStringLiteral("MousePointer"), QVariant::fromValue(int16(m_MousePointer)), QVariant::fromValue(int16(0)));
    bag.write(QStringLiteral("RightToLeft"), m_RightToLeft, false);
}
