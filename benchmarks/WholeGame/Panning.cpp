#include "../Meters.h"
#include "Budgets.h"
#include "ColoringScene/View/ColoringView.h"
#include "MeasuredGame.h"
#include "Platform/Graphics/Display.h"
#include "Platform/Graphics/Gl/Painter.h"
#include "Platform/Graphics/Gl/TriangleBuffer.h"
#include "Platform/Runtime/Screen.h"
#include "WithoutRasterising.h"

#include <cmath>

namespace Benchmarks {

using namespace Platform;

namespace {

/// The least that a frame of the picture can cost: its triangles in one flat draw call, on as many pixels and samples
/// as the game's frame has, with no numbers and no interface.
class Floor {
public:
    explicit Floor(const Node& picture) {
        for (const MeshFilter* mesh : picture.GetAllInChildren<MeshFilter>()) {
            Triangles piece;
            mesh->Build(piece);
            for (Vertex& vertex : piece.vertices)
                vertex.position = mesh->Owner().LocalToWorld().Point(vertex.position);
            triangles.Append(piece);
        }
        triangles.Flush();
    }

    void Draw(const Camera& camera) {
        painter.Begin(target, Sampling::Multiple);
        painter.Clear(camera.background);
        painter.Project(camera.WorldRect(), camera.PixelRect());
        painter.Clip(camera.PixelRect());
        painter.Draw(triangles, {.opaque = true});
        painter.Resolve();
        Display::Finish();
    }

private:
    Painter painter;
    RenderTarget target{Screen::Current().size};
    TriangleBuffer triangles;
};

/// Drags the picture round and round, at some 600 pixels a second. `frame` must step the game.
void DragInCircles(MeasuredGame& game, const std::function<void()>& frame) {
    constexpr int FRAMES = 240;
    constexpr float RADIUS = 120, TURN_PER_FRAME = 0.085f;
    const Vec2 middle = game.Camera().Camera().PixelRect().Center();
    const int drawnBefore = game.DrawnFrames();

    game.Send(InputEvents::MouseMoved{middle});
    game.Send(InputEvents::ButtonChanged{MouseButton::Left, true});
    game.Step();
    for (int i = 0; i < FRAMES; ++i) {
        const float angle = TURN_PER_FRAME * float(i);
        game.Send(InputEvents::MouseMoved{middle + RADIUS * Vec2(std::cos(angle), std::sin(angle))});
        frame();
    }
    game.Drag(middle, middle, 1);
    Require(game.DrawnFrames() - drawnBefore > FRAMES * 9 / 10, "the picture did not follow the pointer");
}

void MeasurePan(Table& table, MeasuredGame& game, const std::string& work) {
    // The two take turns, so that whatever else the machine does falls on both.
    Samples frames, frameWall, floors, drawCalls;
    Floor floor(game.View().Image().Owner());
    floor.Draw(game.Camera().Camera());
    DragInCircles(game, [&] {
        const Times frame = Times::Of([&] { game.Step(); });
        frames.Add(frame.cpu);
        frameWall.Add(frame.wall);
        drawCalls.Add(Display::DrawCalls());
        floors.Add(Times::Of([&] { floor.Draw(game.Camera().Camera()); }).cpu);
    });

    Samples own;
    const WithoutRasterising ownWorkOnly;
    DragInCircles(game, [&] { own.Add(Times::Of([&] { game.Step(); }).thread); });

    table.Row(work + ": a frame against the floor", frames.Mean() / floors.Mean(), 2, "x",
              fmt::format("{:.1f} / {:.1f} ms CPU; {:.1f} ms wall", frames.Mean(), floors.Mean(), frameWall.Median()));
    table.Row(work + ": the game's own time", own.Mean(), 2, " ms", fmt::format("worst frame {:.2f} ms", own.Max()));
    table.Row(work + ": draw calls", drawCalls.Max(), 40, "");
}

void MeasurePans(Table& table, const LargePicture& picture, const std::string& name) {
    MeasuredGame game;
    game.StartColoring(game.AddPage(picture));
    MeasurePan(table, game, "panning " + name + ", whole");
    game.ShowColumns(picture, 16);
    MeasurePan(table, game, "panning " + name + ", close");
}

} // namespace

void MeasurePanning(Table& table) {
    MeasurePans(table, LargePicture::Cells(10'000), "10,000 cells");
    MeasurePans(table, LargePicture::Drawn(40, 50), "2,000 regions");
}

} // namespace Benchmarks
