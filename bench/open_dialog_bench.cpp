// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// One showing of the editor's Open dialog on a folder, as File > Load shows
// it after a state of that folder was loaded: the main window, its session
// and Qt's dialog as the program has them. Prints the milliseconds from
// File > Load until the folder's listing is complete: the dialog's model has
// every entry of the folder with its details, sorted, and its view has
// painted them. bench/open_dialog_bench.sh runs it on folders of many
// states, under strace for what it reads.
//   open_dialog_bench STATE ENTRIES
// STATE is a save state of the folder, loaded first; ENTRIES is how many
// rows the folder's listing has once it is complete.
//   open_dialog_bench --bare FOLDER ENTRIES
// The same for a bare QFileDialog made in FOLDER, as any Qt program makes
// one, from its making until the listing is complete.
//   open_dialog_bench --limit FOLDER
// What the listing can't do without: the folder's names read, each entry's
// metadata asked for, and the names sorted; prints its milliseconds.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "adapters/core_file_name.h"
#include "windows/main_form.h"

namespace {

// A mark in the system calls that strace records: what follows is the
// Open dialog's, not the Load's.
void MarkInTrace(const char *what) {
    const QByteArray path = QByteArrayLiteral("/nonexistent/korvane-bench-") + what;
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd >= 0) {
        ::close(fd);
    }
}

// Watches for the Open dialog being shown and ends the run once its
// listing of `folder` is complete.
class ListingWatch final : public QObject {
public:
    ListingWatch(QString folder, int entries, const QElapsedTimer &clock)
        : folder_(std::move(folder)), entries_(entries), clock_(clock) {}

    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *dialog = qobject_cast<QFileDialog *>(watched);
        if (dialog != nullptr && event->type() == QEvent::Show && model_ == nullptr) {
            model_ = dialog->findChild<QFileSystemModel *>();
            if (model_ == nullptr) {
                std::fprintf(stderr, "the Open dialog has no file system model\n");
                QCoreApplication::exit(1);
                return false;
            }
            dialog_ = dialog;
            connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString &path) {
                if (QDir(path) == QDir(folder_)) {
                    // The sort that the model leaves for the event loop.
                    QTimer::singleShot(0, this, [this] { CheckComplete(); });
                }
            });
        }
        return false;
    }

    bool Done() const { return done_; }

private:
    void CheckComplete() {
        const int rows = model_->rowCount(model_->index(folder_));
        if (rows < entries_) {
            QTimer::singleShot(1, this, [this] { CheckComplete(); });
            return;
        }
        for (QAbstractItemView *view : dialog_->findChildren<QAbstractItemView *>()) {
            if (view->isVisible()) {
                view->viewport()->repaint();
            }
        }
        const double ms = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        MarkInTrace("listed");
        std::printf("%.1f %d\n", ms, rows);
        std::fflush(stdout);
        done_ = true;
        dialog_->reject();
    }

    QString folder_;
    int entries_;
    const QElapsedTimer &clock_;
    QFileSystemModel *model_ = nullptr;
    QFileDialog *dialog_ = nullptr;
    bool done_ = false;
};

// Reads FOLDER's names, asks for each entry's metadata and sorts the names:
// the milliseconds it took.
int ListingLimit(const char *folder) {
    const auto start = std::chrono::steady_clock::now();
    DIR *dir = ::opendir(folder);
    if (dir == nullptr) {
        std::perror(folder);
        return 1;
    }
    std::vector<std::string> names;
    struct stat st {};
    while (const dirent *entry = ::readdir(dir)) {
        if (::fstatat(::dirfd(dir), entry->d_name, &st, 0) == 0) {
            names.emplace_back(entry->d_name);
        }
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    std::printf("%.2f %zu\n", ms, names.size());
    return 0;
}

// A bare QFileDialog made in FOLDER, shown until its listing is complete.
int BareDialog(const QString &folder, int entries) {
    QElapsedTimer clock;
    ListingWatch watch(folder, entries, clock);
    qApp->installEventFilter(&watch);
    clock.start();
    QFileDialog dialog(nullptr, QString(), folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("ZSNES Save State (*.zs*)"));
    dialog.exec();
    return watch.Done() ? 0 : 1;
}

}  // namespace

int main(int argc, char *argv[]) {
    if (argc == 3 && std::string(argv[1]) == "--limit") {
        return ListingLimit(argv[2]);
    }
    QApplication app(argc, argv);
    if (argc == 4 && std::string(argv[1]) == "--bare") {
        return BareDialog(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath(),
                          QString::fromLocal8Bit(argv[3]).toInt());
    }
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: open_dialog_bench STATE ENTRIES\n"
                     "       open_dialog_bench --bare FOLDER ENTRIES\n"
                     "       open_dialog_bench --limit FOLDER\n");
        return 2;
    }
    const QString state = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const int entries = QString::fromLocal8Bit(argv[2]).toInt();
    korvane::MainForm form;
    form.show();
    QElapsedTimer clock;
    ListingWatch watch(QFileInfo(state).absolutePath(), entries, clock);
    app.installEventFilter(&watch);
    QTimer::singleShot(0, &form, [&] {
        form.OpenFile(korvane::ToCoreFileName(state));
        QTimer::singleShot(200, &form, [&] {
            MarkInTrace("load");
            clock.start();
            form.findChild<QAction *>(QStringLiteral("mnuLoad"))->trigger();
            QCoreApplication::exit(watch.Done() ? 0 : 1);
        });
    });
    return QApplication::exec();
}
