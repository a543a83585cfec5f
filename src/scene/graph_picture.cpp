#include "scene/graph_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

#include "family/file_io.h"
#include "publish/published_graph.h"

std::string PictureFormatOf(const std::string& path) {
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    if (suffix == "png") {
        return "PNG";
    }
    if (suffix == "jpg" || suffix == "jpeg") {
        return "JPEG";
    }
    if (suffix == "webp" && QImageWriter::supportedImageFormats().contains("webp")) {
        return "WEBP";
    }
    return {};
}

Outcome<> WriteGraphPicture(C3DScene& scene, const std::string& path) {
    const QImage image = OffscreenGraphImage(scene);
    std::string format = PictureFormatOf(path);
    if (format.empty()) {
        format = "PNG";
    }
    // Encoded in memory, then written as documents are: a full disk leaves the earlier image.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format.c_str())) {
        return Fail("cannot encode the image as " + format);
    }
    return WriteFileAtomically(path, std::string_view(png.constData(), png.size()));
}

Outcome<> ExportGraphPicture(const PersonArray& persons, const GraphPictureJob& job) {
    if (!job.graph) {
        return Fail("there is no graph to draw");
    }
    // The window's graph as it is; a copy only where the living are hidden on it.
    std::shared_ptr<const Graph> graph = job.graph;
    if (!job.living.empty()) {
        auto hidden = std::make_shared<Graph>(*job.graph);
        HideLivingOnCards(*hidden, persons, job.living, job.lives);
        graph = std::move(hidden);
    }
    OffscreenGraphReport report;
    // Nothing is drawn after the picture: no failure is left to show.
    const OpenedGraph scene = OpenOffscreenGraph(
        std::move(graph), job.request, [](const std::string&) {}, report);
    if (!scene) {
        return scene.Error();
    }
    return WriteGraphPicture(*scene.Value(), job.path);
}
