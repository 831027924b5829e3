// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "windows/main_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QShortcut>
#include <algorithm>
#include <functional>
#include <utility>

#include "accessibility/menu_speech.h"
#include "adapters/editor_message_text.h"
#include "editor_messages.h"
#include "layout/controls.h"
#include "layout/field_controls.h"
#include "layout/field_layout.h"
#include "layout/twips.h"
#include "os_file_access.h"
#include "platform/file_drop.h"
#include "save_state_field.h"
#include "widgets/appearance.h"
#include "widgets/field_box.h"
#include "widgets/picture_box.h"
#include "windows/about_command.h"

namespace korvane {
namespace {

// The text boxes on the fields' line edits, in the same order.
std::array<TextBoxAdapter, kFieldCount> TextBoxesOn(
    const std::array<FieldBox *, kFieldCount> &edits) {
    return [&edits]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<TextBoxAdapter, kFieldCount>{TextBoxAdapter(edits[I])...};
    }
    (std::make_index_sequence<kFieldCount>());
}

// The session's view of them.
std::array<std::reference_wrapper<TextBox>, kFieldCount> TextBoxes(
    std::array<TextBoxAdapter, kFieldCount> &boxes) {
    return [&boxes]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<std::reference_wrapper<TextBox>, kFieldCount>{boxes[I]...};
    }
    (std::make_index_sequence<kFieldCount>());
}

}  // namespace

MainForm::MainForm(const MainFormPorts &ports, QWidget *parent)
    // A fixed single border: on Windows the thin frame of a fixed-size
    // dialog, which can't be dragged to another size.
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      field_edits_(CreateControls()),
      mnu_save_(CreateMenus()),
      messages_(ports.messages != nullptr ? *ports.messages : own_messages_),
      field_boxes_(TextBoxesOn(field_edits_)),
      window_(this, field_edits_, mnu_save_),
      session_(EditorPorts{TextBoxes(field_boxes_),
                           ports.open_dialog != nullptr ? *ports.open_dialog : own_dialog_,
                           messages_, window_},
               ports.files != nullptr ? *ports.files : SystemFileAccess()) {
    setObjectName(QStringLiteral("MainForm"));
    // "[*]" is where Qt shows the modified marker: "Korvane - Quellmark*"
    // while edits are unsaved, the title alone otherwise.
    setWindowTitle(EditorTitle() + QStringLiteral("[*]"));
    setWindowIcon(ProgramIcon());

    // The events, each running one operation. A text box's change event, for
    // the user's edits and for the program's own setText alike, runs its
    // field's rule.
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        connect(field_edits_[i], &QLineEdit::textChanged, this,
                [this, i] { session_.FieldTextChanged(i); });
    }

    // A file dragged onto a text box is a file to open too, not text to
    // paste into it; the boxes keep taking dropped text as any text box does.
    setAcceptDrops(true);
    for (QLineEdit *edit : field_edits_) {
        edit->installEventFilter(this);
    }

    // Save has nothing to write into until a Load has read a file.
    mnu_save_->setEnabled(false);
}

MainForm::~MainForm() = default;

void MainForm::OpenFile(const std::string &file_name) {
    commands_.Choose([this, file_name] { session_.Open(file_name); });
}

void MainForm::TellFileNotFound(const std::string &file_name) {
    SaveStateProblem problem;
    problem.kind = SaveStateProblem::Kind::kNotFound;
    problem.file_name = file_name;
    messages_.Show(ProblemMessage(problem, FileCommand::kLoad));
}

void MainForm::dragEnterEvent(QDragEnterEvent *event) {
    dragMoveEvent(event);
}

void MainForm::dragMoveEvent(QDragMoveEvent *event) {
    if (DroppedFileOf(*event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void MainForm::dropEvent(QDropEvent *event) {
    const std::optional<DroppedFile> dropped = DroppedFileOf(*event->mimeData());
    if (!dropped) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (dropped->file_name) {
        OpenFile(*dropped->file_name);
    } else {
        messages_.Show(OtherComputerMessage(dropped->other_host_address.toStdString()));
    }
}

void MainForm::closeEvent(QCloseEvent *event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        KeepAboutBoxAfterMainWindow();
    }
}

bool MainForm::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusOut) {
        FieldLeft(watched, *static_cast<QFocusEvent *>(event));
    }
    return TakeDropOnBox(event) || QMainWindow::eventFilter(watched, event);
}

void MainForm::FieldLeft(const QObject *edit, const QFocusEvent &event) {
    // Leaving a box shows the value that Save writes. Not for a popup (the
    // box's own context menu, or a menu opened with the mouse): the user
    // may be on the way back to the box, and Save shows it anyway.
    if (event.reason() == Qt::PopupFocusReason) {
        return;
    }
    const auto *found = std::ranges::find(field_edits_, edit);
    if (found != field_edits_.end()) {
        session_.FieldLeft(static_cast<std::size_t>(found - field_edits_.begin()));
    }
}

bool MainForm::TakeDropOnBox(QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return false;
    }
    auto *drop = static_cast<QDropEvent *>(event);
    // Addresses, one or several, are the window's to take or refuse; text
    // is the box's.
    if (!drop->mimeData()->hasUrls()) {
        return false;
    }
    if (type == QEvent::Drop) {
        dropEvent(drop);
    } else {
        dragMoveEvent(static_cast<QDragMoveEvent *>(event));
    }
    return true;
}

std::array<FieldBox *, kFieldCount> MainForm::CreateControls() {
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFont(DialogFont(8.25));
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Both sized from the fields (field_layout.h): Picture1 holds every
    // label's area and may reach past the client area's right edge, which
    // then cuts it off, as the layout has always been.
    auto *values_area = new PictureBox(client);
    values_area->setObjectName(QStringLiteral("Picture1"));
    values_area->setGeometry(TwipsRect(Picture1Area()));
    // It takes the focus first, so a screen reader names what it holds.
    values_area->setAccessibleName(tr("Save state values"));

    auto *picture = new QLabel(values_area);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(TwipsRect(kImage1Area));
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setLineWidth(2);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(Artwork(QStringLiteral(":/korvane/picture.gif"), QSize(54, 54),
                               picture->devicePixelRatioF()));
    picture->setAccessibleName(tr("Korvane - Quellmark picture"));

    // The labels first, then the text boxes, so that every box lies above
    // every label; both in Tab order (see kFieldControls).
    std::array<QLabel *, kFieldCount> labels{};
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const FieldControl &control = kFieldControls[i];
        QLabel *label = MakeLabel(values_area, control.label, tr(control.caption),
                                  TwipsRect(control.label_area));
        if (control.label_index >= 0) {
            SetControlIndex(label, control.label_index);
        }
        labels[i] = label;
    }
    // A later label lies over an earlier one's area ("Beans" over the end of
    // "Player 1 HP"): a translated caption too wide to end a space before
    // the later one's text is narrowed, as the English ones need not be.
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        QLabel *label = labels[i];
        int room = label->width();
        for (std::size_t later = i + 1; later < kFieldCount; ++later) {
            const QRect over = labels[later]->geometry();
            if (over.intersects(label->geometry()) && over.x() > label->x()) {
                room =
                    std::min(room, over.x() - label->x() -
                                       label->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
            }
        }
        if (label->fontMetrics().horizontalAdvance(label->text()) > room) {
            NarrowToFit(*label, room);
        }
    }
    // The captions of one column keep one face: the others of a narrowed
    // one's column are narrowed alike. (A face never narrowed has no stretch
    // set: it is unstretched.)
    const auto stretch = [](const QLabel *label) {
        const int set = label->font().stretch();
        return set == QFont::AnyStretch ? int{QFont::Unstretched} : set;
    };
    for (QLabel *narrowed : labels) {
        for (QLabel *label : labels) {
            if (label->x() == narrowed->x() && stretch(label) > stretch(narrowed)) {
                label->setFont(narrowed->font());
            }
        }
    }
    std::array<FieldBox *, kFieldCount> edits{};
    QWidget *previous = values_area;
    for (const FieldControl &control : kFieldControls) {
        auto *edit = new FieldBox(values_area);
        edit->setObjectName(QLatin1String(control.text_box));
        edit->setGeometry(TwipsRect(control.box));
        edit->setMaxLength(control.max_length);
        // A screen reader announces the box by its label.
        edit->setAccessibleName(tr(control.caption));
        const SaveStateField &field = kSaveStateFields[FieldIndex(control.field)];
        edit->SetRange(field.minimum, field.maximum);
        edits[FieldIndex(control.field)] = edit;
        setTabOrder(previous, edit);
        previous = edit;
    }
    // The client area below the menu bar: 3030 x 1365 twips for the three
    // fields, larger where another field needs it.
    client->setFixedSize(ClientSize(labels));

    // No caret shows until the user clicks or tabs into a box.
    values_area->setFocus();
    return edits;
}

QAction *MainForm::CreateMenus() {
    QMenu *mnu_file = menuBar()->addMenu(tr("&File"));
    mnu_file->setObjectName(QStringLiteral("mnuFile"));
    QAction *mnu_load = mnu_file->addAction(tr("&Load"));
    mnu_load->setObjectName(QStringLiteral("mnuLoad"));
    QAction *mnu_save = mnu_file->addAction(tr("&Save"));
    mnu_save->setObjectName(QStringLiteral("mnuSave"));
    //: Ends the program.
    QAction *mnu_exit = mnu_file->addAction(tr("E&xit"));
    mnu_exit->setObjectName(QStringLiteral("mnuExit"));

    QMenu *mnu_help = menuBar()->addMenu(tr("Help"));
    mnu_help->setObjectName(QStringLiteral("mnuHelp"));
    //: The Help menu's entry that opens the window about the program.
    QAction *mnu_about = mnu_help->addAction(tr("About"));
    mnu_about->setObjectName(QStringLiteral("mnuAbout"));

    // One command at a time, each run once the key that chose it is up, so
    // that a screen reader hears the window that it opens whole
    // (command_runner.h).
    const auto command = [this](QAction *item, std::function<void()> run) {
        connect(item, &QAction::triggered, this,
                [this, run = std::move(run)] { commands_.Choose(run); });
    };
    command(mnu_load, [this] { session_.Load(); });
    command(mnu_save, [this] { session_.Save(); });
    command(mnu_about, [this] { ShowAboutBox(this); });
    // Leaving the event loop closes every window of the program, the About
    // window too, and saves nothing.
    connect(mnu_exit, &QAction::triggered, &QCoreApplication::quit);

    // F10 takes the keyboard to the menu bar, as on Windows and the common
    // Linux desktops: it opens the File menu, and Left or Right go on to
    // the others.
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setObjectName(QStringLiteral("menuBarKey"));
    // The bar takes the keyboard's focus first, as it does for Alt+F:
    // otherwise, going on to the next menu, Qt hands the focus back to the
    // window's focus widget in between, and a screen reader says that
    // widget ("Save state values.") before the new menu's entry. The focus
    // comes back from the bar once no menu is open (menu_speech.h).
    connect(f10, &QShortcut::activated, this, [this, mnu_file] {
        menuBar()->setFocus(Qt::MenuBarFocusReason);
        menuBar()->setActiveAction(mnu_file->menuAction());
    });
    KeepMenusSpoken(menuBar());
    return mnu_save;
}

}  // namespace korvane
