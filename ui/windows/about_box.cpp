// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "windows/about_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <initializer_list>

#include "accessibility/key_release.h"
#include "layout/controls.h"
#include "layout/twips.h"
#include "program_version.h"
#include "version_text.h"
#include "widgets/appearance.h"

namespace korvane {
namespace {

// The About window's labels wrap at their width, each in its own font.
LabelStyle Style(const QFont &font, bool transparent = false) {
    LabelStyle style;
    style.font = font;
    style.word_wrap = true;
    style.transparent = transparent;
    return style;
}

// Two labels of one row as a screen reader says them: "URL: www.example.org".
QString Row(const QString &caption, const QString &value) {
    return caption.endsWith(QLatin1Char(' ')) ? caption + value
                                              : caption + QLatin1Char(' ') + value;
}

// A screen reader says a dialog's name and then its static texts, but only
// those of three words or more, which would leave out the version, the
// credits and the addresses; a description of the dialog it says as well
// (Orca 43) or twice over (Orca 48). So the window's texts reach it once:
// the program's name, the first of them, is one static text of every row in
// reading order, and the other labels that draw them are hidden from it.
// The emblem and the Exit button are themselves.
class AboutText : public QAccessibleWidget {
public:
    explicit AboutText(QWidget *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Only the label that says them all has a name of its own.
        state.invisible = state.invisible || widget()->accessibleName().isEmpty();
        return state;
    }
};

// Qt asks for a label's accessible object as its text is set, before the
// label has its object name: of the About window's labels, only the emblem
// has no text then.
QAccessibleInterface *AboutAccessible(const QString &class_name, QObject *object) {
    const QObject *frame = object != nullptr ? object->parent() : nullptr;
    if (class_name == QLatin1String("QLabel") && frame != nullptr &&
        qobject_cast<const AboutBox *>(frame->parent()) != nullptr &&
        !static_cast<QLabel *>(object)->text().isEmpty()) {
        return new AboutText(static_cast<QWidget *>(object));
    }
    return nullptr;
}

// Pixels on each side of a translated button caption that needed more
// room than the design gives it, as much as the English caption has.
constexpr int kButtonTextMargin = 7;

// The captions of the address rows, each in a label of the design's width,
// and the addresses to their right. A translated caption wider than its
// label widens the three captions alike and moves the addresses right by as
// much, so that they stay in one column; English keeps the design's places.
void MakeRoomForCaptions(QLabel &url_caption, std::initializer_list<QLabel *> email_captions,
                         std::initializer_list<QLabel *> values) {
    // A space's width after the caption's text is room enough before the
    // address.
    int needed = 0;
    for (const QLabel *caption : email_captions) {
        needed = std::max(needed, caption->fontMetrics().horizontalAdvance(
                                      caption->text().trimmed() + QLatin1Char(' ')));
    }
    needed = std::max(needed, url_caption.fontMetrics().horizontalAdvance(
                                  url_caption.text().trimmed() + QLatin1Char(' ')));
    // The design's caption labels reach a pixel under the addresses: the
    // room a caption has ends where the address begins.
    const int wider = needed - ((*values.begin())->x() - url_caption.x());
    if (wider <= 0) {
        return;
    }
    for (QLabel *caption : email_captions) {
        caption->resize(caption->width() + wider, caption->height());
    }
    url_caption.resize(url_caption.width() + wider, url_caption.height());
    for (QLabel *value : values) {
        const int room = value->parentWidget()->contentsRect().right() - (value->x() + wider);
        value->setGeometry(value->x() + wider, value->y(), std::min(value->width(), room),
                           value->height());
    }
}

}  // namespace

AboutBox::AboutBox() : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    // Once for the program, before the first window's widgets are made.
    [[maybe_unused]] static const bool factory_installed =
        (QAccessible::installFactory(AboutAccessible), true);
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Form1"));
    // The title is never seen; a screen reader says this instead.
    //: The window's name, as a screen reader says it.
    setAccessibleName(tr("About Korvane - Quellmark"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt lets a tool window close without keeping the program alive; this
    // one counts like the main window, so the program ends only when the
    // last of the two has closed.
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(Twips(4680), Twips(3240));
    setFont(DialogFont(8.25));
    setAutoFillBackground(true);

    const QFont normal = DialogFont(8.25);
    const QFont bold = DialogFont(8.25, true);
    const QColor blue(0, 0, 255);

    const QString program_name = QStringLiteral("Korvane: Quellmark (SNES)");
    //: The kind of program, shown under its name.
    const QString program_type = tr("Save State Editor");
    const QString version =
        QString::fromStdString(MakeVersionText(kVersionMajor, kVersionMinor, kVersionRevision));
    //: A credit line: %1 is the person who wrote the program.
    const QString programming = tr("Programming: %1").arg(QStringLiteral("Sam"));
    //: A credit line: %1 is the person who found where in a save state the
    //: values lie (their byte offsets). Two e-mail rows follow lower down,
    //: so a word that could read as this person's addresses misleads.
    const QString offsets = tr("Offsets: %1").arg(QStringLiteral("Alex"));
    const QStringList notes = {
        //: A counter of the program's releases, this being the third; not
        //: the version, which the window shows above ("v1.00").
        tr("Release #%1").arg(3), QString(),
        //: %1 is the person credited as "Offsets" above.
        tr("Thanks to %1 for finding where the values are kept.").arg(QStringLiteral("Alex")),
        //: %1 is a person's first name.
        tr("Thanks to %1 for testing every release.").arg(QStringLiteral("Jo"))};
    //: The caption of the row with the makers' web address.
    const QString url_caption = tr("URL:");
    const QString url = QStringLiteral("www.example.org");
    // The space after the caption is the layout's, and no translator's.
    //: The caption of a row with an e-mail address.
    const QString email_caption = tr("Email:") + QLatin1Char(' ');
    const QString programmer_address = QStringLiteral("sam@example.org");
    const QString offsets_address = QStringLiteral("alex@example.org");

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(TwipsRect(120, 0, 4455, 3135));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);  // etched, no caption
    frame->setAutoFillBackground(true);

    // Created in reading order, row by row from the top and left to right
    // in a row, since a screen reader reads them in the order of creation.
    // That order also stacks them: the Exit button comes after the program
    // name, which it overlaps and is drawn over.
    auto *emblem = new QLabel(frame);
    emblem->setObjectName(QStringLiteral("Image1"));
    emblem->setGeometry(TwipsRect(120, 240, 1200, 1200));
    emblem->setPixmap(Artwork(QStringLiteral(":/korvane/emblem.gif"), emblem->size(),
                              emblem->devicePixelRatioF()));
    emblem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    //: What a screen reader says of the window's picture.
    emblem->setAccessibleName(tr("Korvane - Quellmark emblem"));

    QLabel *name_label = MakeLabel(frame, "lblProgramName", program_name,
                                   TwipsRect(1440, 240, 2895, 255), Style(DialogFont(9.75, true)));

    // The only control that takes the focus.
    //: The button that closes this window only; the program goes on.
    exit_button_ = new QPushButton(tr("Exit"), frame);
    exit_button_->setObjectName(QStringLiteral("cmdExit"));
    exit_button_->setGeometry(TwipsRect(3900, 120, 495, 315));
    exit_button_->setFont(normal);
    exit_button_->setDefault(true);
    exit_button_->setAutoDefault(true);
    exit_button_->setCursor(Qt::CrossCursor);
    connect(exit_button_, &QPushButton::clicked, this, &AboutBox::CloseOnceKeyIsUp);
    // A caption wider than the button (its bevel takes 2 pixels on each
    // side) widens it to the right, and the window with it, so that the
    // program's name keeps its room; English keeps the design's width.
    const int exit_text = exit_button_->fontMetrics().horizontalAdvance(exit_button_->text());
    if (exit_text + 4 > exit_button_->width()) {
        const int exit_needed = exit_text + kButtonTextMargin * 2;
        const int wider = exit_needed - exit_button_->width();
        exit_button_->resize(exit_needed, exit_button_->height());
        frame->resize(frame->width() + wider, frame->height());
        setFixedSize(width() + wider, height());
    }
    // The program's name runs under the Exit button, which overlaps its
    // label; with a face wider than the design's, its end would be hidden.
    NarrowToFit(*name_label, exit_button_->x() - name_label->x());

    MakeLabel(frame, "lblProgramType", program_type, TwipsRect(1440, 480, 2655, 255), Style(bold));
    MakeLabel(frame, "lblProgramVersion", version, TwipsRect(1440, 720, 735, 255), Style(normal));
    QLabel *programming_label =
        MakeLabel(frame, "Label6", programming, TwipsRect(1440, 960, 1695, 255), Style(normal));
    QLabel *offsets_label =
        MakeLabel(frame, "Label6", offsets, TwipsRect(1440, 1200, 1335, 255), Style(normal, true));
    MakeLabel(frame, "Label7", notes.join(QLatin1Char('\n')), TwipsRect(120, 1440, 4215, 975),
              Style(normal));
    QLabel *url_label_caption =
        MakeLabel(frame, "Label4", url_caption, TwipsRect(120, 2400, 495, 255), Style(normal));
    QLabel *url_label =
        MakeLabel(frame, "Label5", url, TwipsRect(600, 2400, 3135, 255), Style(bold));
    QLabel *programmer_email = MakeLabel(frame, "lblEmail1", email_caption,
                                         TwipsRect(120, 2640, 495, 255), Style(normal));
    QLabel *programmer_address_label = MakeLabel(frame, "lblEmailAdress1", programmer_address,
                                                 TwipsRect(600, 2640, 1935, 255), Style(normal));
    QLabel *offsets_email = MakeLabel(frame, "lblEmail1", email_caption,
                                      TwipsRect(120, 2880, 495, 255), Style(normal, true));
    QLabel *offsets_address_label =
        MakeLabel(frame, "lblEmailAdress1", offsets_address, TwipsRect(600, 2880, 1935, 255),
                  Style(normal, true));

    MakeRoomForCaptions(*url_label_caption, {programmer_email, offsets_email},
                        {url_label, programmer_address_label, offsets_address_label});

    for (QLabel *label : {programming_label, programmer_email, programmer_address_label}) {
        SetControlIndex(label, 0);
    }
    for (QLabel *label : {offsets_label, offsets_email, offsets_address_label}) {
        SetControlIndex(label, 1);
    }

    coloured_labels_ = {{programming_label, blue},
                        {offsets_label, blue},
                        {url_label, kDesktopColour},
                        {programmer_address_label, kDesktopColour},
                        {offsets_address_label, kDesktopColour}};
    ApplyTextColours();

    // What a screen reader says after the window's name when it opens: every
    // text of the window once, in reading order (see AboutText).
    const QStringList rows = {program_name,
                              program_type,
                              version,
                              programming,
                              offsets,
                              notes.join(QLatin1Char('\n')),
                              Row(url_caption, url),
                              Row(email_caption, programmer_address),
                              Row(email_caption, offsets_address)};
    QStringList lines;
    for (const QString &line : rows.join(QLatin1Char('\n')).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) {
            lines << line.trimmed();
        }
    }
    name_label->setAccessibleName(lines.join(QLatin1Char('\n')));

    exit_button_->setFocus();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void AboutBox::BringToFront() {
    raise();
    activateWindow();
    exit_button_->setFocus();
}

void AboutBox::ApplyTextColours() {
    const QColor background = palette().color(QPalette::Window);
    for (const auto &[label, colour] : coloured_labels_) {
        SetTextColour(*label, colour, background);
    }
}

void AboutBox::changeEvent(QEvent *event) {
    // A new colour scheme: the fixed colours are weighed against it again.
    if (event->type() == QEvent::PaletteChange) {
        ApplyTextColours();
    }
    QDialog::changeEvent(event);
}

void AboutBox::keyPressEvent(QKeyEvent *event) {
    // Escape closes the window as its Exit button does, as a dialog's
    // Escape does on the desktop.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        CloseOnceKeyIsUp();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutBox::CloseOnceKeyIsUp() {
    // Closed on the key's press, the window would take the screen reader's
    // speech of the main window with it: it then says the window under the
    // key, and cuts that off to echo the key (key_release.h).
    if (closing_) {
        return;
    }
    closing_ = true;
    KeyRelease::Watch().RunOnceKeyIsUp(this, [this] { close(); });
}

}  // namespace korvane
