// What one frame of the guide character costs on the user-interface thread: drawing the
// figure (and its balloon), and making the window's shape and opaque picture as a desktop
// without a compositor needs. The character redraws about 30 times a second while shown.
#include <benchmark/benchmark.h>

#include <QBitmap>

#include "agent/character_painter.h"

namespace {

agent::CharacterLook Look() {
    agent::CharacterLook look;
    look.name = "Genie";
    look.width = 120;
    look.height = 150;
    look.body = 0x2f6fd0;
    look.skin = 0x86b8ff;
    look.sash = 0xf2c230;
    return look;
}

void Frame(benchmark::State& state, const QString& balloon) {
    const agent::CharacterLook look = Look();
    long long clock = 0;
    for (auto _ : state) {
        clock += 33;
        const agent::Pose pose = agent::PoseAt(agent::Motion::GestureRight, 0.1, clock);
        const QImage picture = agent::PaintCharacter(look, pose, balloon);
        const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
        const QBitmap shape = QBitmap::fromImage(picture.createAlphaMask());
        benchmark::DoNotOptimize(opaque.constBits());
        benchmark::DoNotOptimize(shape.width());
    }
}

void BM_GuideFrame(benchmark::State& state) {
    Frame(state, QString());
}
BENCHMARK(BM_GuideFrame)->Unit(benchmark::kMillisecond);

void BM_GuideFrameWithBalloon(benchmark::State& state) {
    Frame(state,
          "Use your mouse to choose a movement button.  This will cause the graph to move.  If "
          "you want to create another graph, just close this window and choose new graph "
          "options from the screen.");
}
BENCHMARK(BM_GuideFrameWithBalloon)->Unit(benchmark::kMillisecond);

}  // namespace
