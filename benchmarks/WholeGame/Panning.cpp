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

/// The least that a frame of the picture can cost: the triangles that the game would keep for the view, in one flat
/// draw call, on as many pixels and samples as the game's frame has, with no numbers and no interface. Like the game,
/// it keeps what the view sees and a margin of 8 % on each side, and chooses again once the view leaves that.
class Floor {
public:
    explicit Floor(const Node& picture) {
        for (const MeshFilter* mesh : picture.GetAllInChildren<MeshFilter>()) {
            Piece& piece = pieces.emplace_back();
            mesh->Build(piece.triangles);
            for (Vertex& vertex : piece.triangles.vertices) {
                vertex.position = mesh->Owner().LocalToWorld().Point(vertex.position);
                piece.min = glm::min(piece.min, vertex.position);
                piece.max = glm::max(piece.max, vertex.position);
            }
        }
    }

    /// Chooses the triangles anew if the view has left the margin or changed its scale, as the game does.
    void Follow(const Camera& camera) {
        constexpr float MARGIN = 0.08f, TOLERATED_ZOOM = 1.2f;
        const Rect view = camera.WorldRect();
        const float scale = camera.PixelRect().height / view.height;
        if (covered.Contains(view.Min()) && covered.Contains(view.Max()) && scale < coveredScale * TOLERATED_ZOOM &&
            scale > coveredScale / TOLERATED_ZOOM)
            return;
        const Vec2 margin = view.Size() * MARGIN;
        covered = Rect::FromMinMax(view.Min() - margin, view.Max() + margin);
        coveredScale = scale;
        triangles.Clear();
        for (const Piece& piece : pieces)
            if (piece.min.x < covered.x + covered.width && piece.max.x > covered.x &&
                piece.min.y < covered.y + covered.height && piece.max.y > covered.y)
                triangles.Append(piece.triangles);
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
    struct Piece {
        Triangles triangles;
        Vec2 min{INFINITY};
        Vec2 max{-INFINITY};
    };

    std::vector<Piece> pieces;
    Rect covered;
    float coveredScale = 0;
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

/// Frames and floors by the wall clock and by the game's thread.
struct PanCost {
    Samples frameWall, frameThread, floorWall, floorThread, drawCalls;
};

void MeasurePan(Table& table, MeasuredGame& game, const std::string& work) {
    // The two take turns, so that whatever else the machine does falls on both.
    PanCost cost;
    Floor floor(game.View().Image().Owner());
    floor.Follow(game.Camera().Camera());
    floor.Draw(game.Camera().Camera());
    DragInCircles(game, [&] {
        const Times frame = Times::Of([&] { game.Step(); });
        cost.frameWall.Add(frame.wall);
        cost.frameThread.Add(frame.thread);
        cost.drawCalls.Add(Display::DrawCalls());
        floor.Follow(game.Camera().Camera());
        const Times floorFrame = Times::Of([&] { floor.Draw(game.Camera().Camera()); });
        cost.floorWall.Add(floorFrame.wall);
        cost.floorThread.Add(floorFrame.thread);
    });

    Samples own;
    const WithoutRasterising ownWorkOnly;
    DragInCircles(game, [&] { own.Add(Times::Of([&] { game.Step(); }).thread); });

    // The software driver rasterises on as many threads as there are cores, which would drown the game's own work in
    // theirs if all were summed; so the frame is judged by the wall and by the game's thread, whichever is worse.
    const double byWall = cost.frameWall.Mean() / cost.floorWall.Mean();
    const double byThread = cost.frameThread.Mean() / cost.floorThread.Mean();
    table.Row(work + ": a frame against the floor", std::max(byWall, byThread), 2, "x",
              fmt::format("wall {:.2f}x: {:.2f} / {:.2f} ms; the game's thread {:.2f}x: {:.2f} / {:.2f} ms", byWall,
                          cost.frameWall.Mean(), cost.floorWall.Mean(), byThread, cost.frameThread.Mean(),
                          cost.floorThread.Mean()));
    table.Row(work + ": the game's own time, worst frame", own.Max(), 2, " ms",
              fmt::format("99th percentile {:.3f} ms, mean {:.3f} ms", own.Percentile(0.99), own.Mean()));
    table.Row(work + ": draw calls", cost.drawCalls.Max(), 40, "");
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
