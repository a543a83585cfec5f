// File > Export Image: the window's graph drawn again offscreen, as the command line's render
// draws it, from the window's camera with its outlines, at the window's size or a chosen one.
// The drawing runs on a thread of its own (a large picture takes seconds) while a progress box
// keeps the program responsive.
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>

#include <cctype>
#include <thread>

#include "base/translation.h"
#include "framework/document.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "framework/modal_dialog.h"
#include "layout/document_data.h"
#include "publish/living_persons.h"
#include "scene/c3d_view.h"
#include "scene/export_image_dialog.h"
#include "scene/graph_picture.h"
#include "scene/scene_memory.h"

namespace {

// The bytes a picture's own buffers take: colour and depth on the device, the read-back
// pixels, the image and its PNG encoding.
std::uint64_t PictureBytes(QSize size) {
    return static_cast<std::uint64_t>(size.width()) * static_cast<std::uint64_t>(size.height()) *
           20;
}

}  // namespace

bool C3DView::MayExportPicture(QSize size) {
    const std::uint64_t needed =
        EstimatedSceneBytes(m_scene->CardCount(), m_scene->LineCount(), m_scene->LabelCount()) +
        PictureBytes(size);
    if (needed <= SceneMemoryBudget()) {
        return true;
    }
    const QString text =
        Velkaro::tr(
            "The picture draws the graph a second time and would need about %1 of memory, "
            "more than the %2 a graph may take: a smaller picture or a graph of fewer "
            "generations needs less.\n\nExport it all the same?")
            .arg(QString::fromStdString(ReadableBytes(needed)),
                 QString::fromStdString(ReadableBytes(SceneMemoryBudget())));
    return framework::ShowMessage(this, text, Velkaro::tr("Export Image"),
                                  framework::MessageButtons::YesNo,
                                  framework::MessageIcon::Warning) == framework::MessageAnswer::Yes;
}

void C3DView::OnExportImage() {
    const auto* document = dynamic_cast<const VelkaroDocData*>(GetDocument());
    const std::optional<ScenePose> pose = m_scene ? m_scene->Pose() : std::nullopt;
    if (!document || !pose || m_scene->CardCount() == 0 || !m_scene->Viewport()) {
        return;
    }
    // What the window shows is its viewport: the device stays as large as the window once
    // was (a window made smaller shows the top left part of it).
    const QSize window(m_scene->Viewport()->GetWidth(), m_scene->Viewport()->GetHeight());
    ExportImageDialog sizes(window, this);
    framework::ModalDialog<ExportImageDialog>::Show(sizes);
    if (sizes.result() != QDialog::Accepted) {
        return;
    }
    const QSize size = sizes.ChosenSize();
    framework::FileDialogRequest request;
    request.owner = this;
    request.open = false;
    request.title = Velkaro::tr("Export Image");
    request.initialFolder =
        framework::WritableFolder(framework::StartFolder(), QStandardPaths::PicturesLocation);
    request.initialName =
        QDir(request.initialFolder)
            .filePath(
                QFileInfo(QString::fromStdString(GetDocument()->GetTitle())).completeBaseName() +
                ".png");
    request.defaultExtension = "png";
    request.filter = Velkaro::tr("PNG Images") + " (*.png)";
    request.acceptText = Velkaro::tr("&Export");
    const std::optional<QString> path = framework::ShowFileDialog(request);
    if (!path || !MayExportPicture(size)) {
        return;
    }

    GraphPictureJob job;
    job.graph = m_scene->SharedGraph();  // the window's own graph, not laid out again
    job.request.width = size.width();
    job.request.height = size.height();
    job.request.pose = pose;
    job.request.markStart = true;  // the window marks its starting person from the start
    job.request.selectCard = m_scene->SelectedCard();
    job.path = QDir::toNativeSeparators(*path).toStdString();
    if (sizes.HideLiving()) {
        job.living = LivingPersons(document->m_persons, document->m_lifeEvents, Today());
        job.lives = document->m_lifeEvents;
    }
    // The portraits the window shows; none of a person the picture shows as "Living".
    if (const std::shared_ptr<PortraitBook>& portraits = m_scene->Cards().Portraits()) {
        job.request.portraits = job.living.empty() ? portraits : portraits->Without(job.living);
    }

    QProgressDialog progress(
        Velkaro::tr("Drawing the picture, %1 x %2 pixels...").arg(size.width()).arg(size.height()),
        QString(), 0, 0, this);
    progress.setWindowTitle(Velkaro::tr("Export Image"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.show();
    QEventLoop waiting;
    Outcome<> exported = Fail("not drawn");
    // The persons stay as they are meanwhile: the progress box keeps the user from commands,
    // and the window would close before they were replaced.
    std::thread drawing([&] {
        exported = ExportGraphPicture(document->m_persons, job);
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    waiting.exec();
    drawing.join();
    progress.close();
    if (!exported) {
        std::string text = exported.Error().Text();
        if (!text.empty()) {
            text.front() = static_cast<char>(std::toupper(text.front()));
        }
        framework::ShowMessage(this,
                               Velkaro::tr("The picture could not be exported.\n\n%1.")
                                   .arg(QString::fromStdString(text)),
                               Velkaro::tr("Export Image"), framework::MessageButtons::Ok,
                               framework::MessageIcon::Warning);
        return;
    }
    SetStatusText(Velkaro::tr("Exported a picture of %1 x %2 pixels to %3")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(QDir::toNativeSeparators(*path)));
}
