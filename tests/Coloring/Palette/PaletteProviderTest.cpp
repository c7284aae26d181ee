/*
 * Checks the palette that pictures are colored with: the player's own colors, the managers that
 * look up ids, and the active material. Own colors have negative ids counted down from -1 and are
 * kept in a JSON file, which the tests read, damage or block to see what survives a restart.
 * Palette entries have ids from 0 upwards, and prototypes such as -1001 name the style that an own
 * color is drawn in.
 */
#include "Coloring/Palette/PaletteProvider.h"
#include "Coloring/Palette/AbstractPaletteManager.h"
#include "Coloring/Palette/MaterialManager.h"
#include "Foundation/Utility/URLManager.h"
#include "Pictures/Palette/ImagePalette.h"
#include "Platform/Graphics/Material.h"
#include "Platform/Storage/Files.h"
#include "Support/Coloring/TestEasel.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;
using namespace ColoringBook::Palette;

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};

// Returns the own colors in order, and checks on the way that their ids have no gaps: with no
// color collected yet the id must be -1, with one collected it must be -2, and so on.
std::vector<Color> OwnGroup() {
    std::vector<Color> colors;
    for (const auto& [id, entry] : PaletteProvider::Palette()->Groups()->At(-1).Materials()) {
        EXPECT_EQ(id, -1 - std::ssize(colors));
        EXPECT_EQ(entry->ID(), id);
        colors.push_back(entry->Color());
    }
    return colors;
}

// Builds a palette from id, shader and color alone. It fills only the plain list of materials and
// sets no groups.
std::shared_ptr<ImagePalette> FlatPalette(const std::vector<std::tuple<int, std::string, Color>>& entries) {
    auto palette = std::make_shared<ImagePalette>();
    for (const auto& [id, shader, color] : entries)
        palette->PaletteMaterials().push_back(std::make_shared<PaletteMaterial>(id, shader, "", color, 0));
    return palette;
}

TEST(OwnColors, AreNumberedReplacedRemovedAndKeptAcrossRestarts) {
    TestEasel game;
    EXPECT_THAT(OwnGroup(), IsEmpty());
    PaletteProvider::AddCustomColor(BLUE, TestEasel::SOLID_PROTOTYPE, 0);
    PaletteProvider::AddCustomColor(GREEN, TestEasel::SOLID_PROTOTYPE, 0);
    PaletteProvider::AddCustomColor(BLUE, TestEasel::STARSHINE_PROTOTYPE, 0);
    // The last argument chooses the place: 0 appends, and an existing own id is overwritten. Red
    // therefore replaces the first blue at -1, which leaves red, green and blue with the
    // prototypes -1001, -1001 and -1002.
    PaletteProvider::AddCustomColor(RED, TestEasel::SOLID_PROTOTYPE, -1);
    EXPECT_THAT(OwnGroup(), ElementsAre(RED, GREEN, BLUE));
    EXPECT_EQ(Files::ReadText(URLManager::UserPalettePath()),
              R"({"colors":["#ff0000","#00ff00","#0000ff"],"materials":[-1001,-1001,-1002]})");

    // Removing -2 closes the gap, so the last blue moves up from -3 to -2. That is why removing -3
    // throws a little later.
    PaletteProvider::RemoveCustomColor(-2);
    EXPECT_THAT(OwnGroup(), ElementsAre(RED, BLUE));
    PaletteProvider::ChangeCustomColor(-1, GREEN);
    EXPECT_THAT([] { PaletteProvider::RemoveCustomColor(-3); },
                ThrowsMessage<std::out_of_range>("No custom color with id -3 found"));
    // Ids of the palette itself are not own colors and cannot be changed.
    EXPECT_THROW(PaletteProvider::ChangeCustomColor(1, RED), std::out_of_range);

    game.Restart();
    EXPECT_THAT(OwnGroup(), ElementsAre(GREEN, BLUE));
    // What goes into a save is the prototype for an own color, and the id itself for a palette
    // color.
    EXPECT_EQ(PaletteProvider::GetSerializableMaterial(-2), TestEasel::STARSHINE_PROTOTYPE);
    EXPECT_EQ(PaletteProvider::GetSerializableMaterial(2), 2);
    EXPECT_EQ(PaletteProvider::GetCustomMaterialPrototype(-2)->ID(), TestEasel::STARSHINE_PROTOTYPE);
}

TEST(OwnColors, DamagedFileIsLoggedAndKeepsWhatCanBeRead) {
    // A text that is cut off yields nothing, a color without a matching material is dropped, and
    // an unreadable color is skipped together with its material while the later ones are kept.
    const std::pair<std::string, std::vector<Color>> cases[] = {
        {"{\"colors\":[", {}},
        {R"({"colors":["#ff0000","#00ff00"],"materials":[-1001]})", {RED}},
        {R"({"colors":["#ff0000","green","#0000ff"],"materials":[-1001,-1001,-1001]})", {RED, BLUE}},
    };
    for (const auto& [text, colors] : cases) {
        SCOPED_TRACE(text);
        TestEasel game;
        // The file has to be in place before OwnGroup first asks for the palette, because the
        // damage is found and logged on loading.
        Files::Write(URLManager::UserPalettePath(), text);
        EXPECT_EQ(OwnGroup(), colors);
        EXPECT_EQ(game.log.Count("UserPalette.json is damaged"), 1);
    }
}

TEST(OwnColors, FailedWriteKeepsTheOldFileAndTheNewColor) {
    TestEasel game;
    PaletteProvider::AddCustomColor(RED, TestEasel::SOLID_PROTOTYPE, 0);
    // Fails only the writing step, and only for the own palette, so that other files are saved as
    // usual.
    Files::FailWrites([](auto step, const auto& file) {
        return step == Files::WriteStep::Write && file.string().find("UserPalette") != std::string::npos;
    });
    PaletteProvider::AddCustomColor(GREEN, TestEasel::SOLID_PROTOTYPE, 0);
    EXPECT_THAT(game.log.TakeExceptions(), SizeIs(1));
    // Green is usable in memory although it was not saved. The restart then reads the older file,
    // which still holds red alone.
    EXPECT_THAT(OwnGroup(), ElementsAre(RED, GREEN));
    game.Restart();
    EXPECT_THAT(OwnGroup(), ElementsAre(RED));
}

TEST(PaletteManager, CopesWithRepeatedIdsUnknownStylesAndNoEntries) {
    TestEasel game;
    PaletteProvider::AddCustomColor(GREEN, TestEasel::SOLID_PROTOTYPE, 0);
    // Id 1 occurs twice, and the first entry wins: it gives red and the starshine style. The
    // shader of id 2 matches no prototype, so its lookup ends at material 0.
    PaletteProvider::InitMaterials(FlatPalette({{0, "Unlit/SolidColor", Color::White()},
                                                {1, "Unlit/StarshineColored", RED},
                                                {1, "Unlit/SolidColor", BLUE},
                                                {2, "Unlit/SolidTexture", BLUE}}));
    EXPECT_EQ(PaletteProvider::Palette()->Groups(), nullptr);
    EXPECT_EQ(PaletteProvider::GetColor(1), RED);
    EXPECT_EQ(PaletteProvider::GetColor(-1), GREEN);
    EXPECT_EQ(PaletteProvider::GetColor(9), Color::White());
    EXPECT_EQ(PaletteProvider::GetCustomMaterialPrototype(1)->ID(), TestEasel::STARSHINE_PROTOTYPE);
    EXPECT_EQ(PaletteProvider::GetCustomMaterialPrototype(2)->ID(), 0);
    EXPECT_EQ(PaletteProvider::GetMaterial(TestEasel::STARSHINE_PROTOTYPE)->Name(), "Unlit/StarshineColored");

    PaletteProvider::InitMaterials(FlatPalette({}));
    EXPECT_EQ(PaletteProvider::GetDefaultMaterial()->Color(), Color::White());
}

TEST(PaletteManager, FixedOneIgnoresOwnColors) {
    TestEasel game;
    PaletteProvider::AddCustomColor(GREEN, TestEasel::SOLID_PROTOTYPE, 0);
    PaletteManagerFixed manager(FlatPalette({{0, "Unlit/SolidColor", RED}}));
    // A fixed palette has no own colors, so -1 falls back to the first entry, even though green is
    // stored under that id.
    EXPECT_EQ(manager.GetColor(-1), RED);
    manager.UpdatePalette(FlatPalette({{0, "Unlit/SolidColor", BLUE}, {4, "Unlit/SolidColor", RED}}));
    EXPECT_EQ(manager.GetColor(-1), BLUE);
    // The next material is the following entry of the list and not the next number, so 0 leads to
    // 4.
    EXPECT_EQ(manager.GetNextMaterialID(0), 4);
}

TEST(ActiveMaterial, IsLimitedFromAboveAndAdvancesThroughThePalette) {
    TestEasel game;
    // There is no lower limit, so a negative id is kept even without such an own color. Above, 30
    // is cut to 4, the last palette id, from where the next step wraps round to 0.
    MaterialManager::SetActive(-3);
    EXPECT_EQ(MaterialManager::Active(), -3);
    MaterialManager::SetActive(30);
    EXPECT_EQ(MaterialManager::Active(), 4);
    for (int expected : {0, 1, 2}) {
        MaterialManager::GoToNextMaterial();
        EXPECT_EQ(MaterialManager::Active(), expected);
    }
    EXPECT_EQ(MaterialManager::ActiveColor(), Color(TestEasel::COLORS[2]));
}

} // namespace
