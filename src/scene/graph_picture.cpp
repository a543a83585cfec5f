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

bool WriteGraphPicture(C3DScene& scene, const std::string& path, std::string& error) {
    const QImage image = OffscreenGraphImage(scene);
    std::string format = PictureFormatOf(path);
    if (format.empty()) {
        format = "PNG";
    }
    // Encoded in memory, then written as documents are: a full disk leaves the earlier image.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format.c_str())) {
        error = "cannot encode the image as " + format;
        return false;
    }
    return WriteFileAtomically(path, std::string_view(png.constData(), png.size()), error);
}

bool ExportGraphPicture(const PersonArray& persons, const GraphPictureJob& job,
                        std::string& error) {
    if (!job.graph) {
        error = "there is no graph to draw";
        return false;
    }
    // The window's graph as it is; a copy only where the living are hidden on it.
    std::shared_ptr<const Graph> graph = job.graph;
    if (!job.living.empty()) {
        auto hidden = std::make_shared<Graph>(*job.graph);
        HideLivingOnCards(*hidden, persons, job.living);
        graph = std::move(hidden);
    }
    OffscreenGraphReport report;
    std::string reported;
    const std::unique_ptr<C3DScene> scene = OpenOffscreenGraph(
        std::move(graph), job.request,
        [&](const std::string& text) {
            if (reported.empty()) {
                reported = text;
            }
        },
        report, error);
    if (!scene) {
        if (error.empty()) {
            error = reported.empty() ? "the graph could not be drawn" : reported;
        }
        return false;
    }
    return WriteGraphPicture(*scene, job.path, error);
}
