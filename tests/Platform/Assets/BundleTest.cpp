/*
 * Covers writing a bundle, opening it from bytes, loading assets by name and type, and keeping
 * bundles in the disk cache. SampleBundle supplies the same small bundle to most tests, and Star
 * and Ring stand in for stored classes with a common base. Damage is met at two levels: a bundle
 * that is broken as a whole does not open, while a single bad asset gives null and a log line. The
 * cache tests move the game clock forward to bring about expiry and eviction.
 */
#include "Platform/Assets/Bundle.h"

#include "Platform/Assets/BundleCache.h"
#include "Platform/Assets/BundleWriter.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Assets/Sprite.h"
#include "Platform/Storage/Bson.h"
#include "Platform/Storage/Encoding.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Zip.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

namespace Platform {
namespace {

using namespace testing;

// An abstract stored type: Load<Shape> goes by the stored class name and may return either a Star
// or a Ring. CreateStored is only declared here, because its body needs both derived types
// complete.
struct Shape : StoredAsset {
    static std::shared_ptr<StoredAsset> CreateStored(std::string_view className);
    void Fields(Archive& field) override { field("points", points); }

    std::vector<Vec2> points;
};

struct Star final : Shape {
    std::string_view StoredClass() const override { return "Star"; }
};

struct Ring final : Shape {
    std::string_view StoredClass() const override { return "Ring"; }
};

std::shared_ptr<StoredAsset> Shape::CreateStored(std::string_view className) {
    if (className == "Star")
        return std::make_shared<Star>();
    // An unknown class name gives null instead of an exception.
    return className == "Ring" ? std::make_shared<Ring>() : nullptr;
}

// The texture, a sprite and the Star share the name "sky", which is allowed because names need to
// be unique only within a type. The first sprite has no rectangle and so covers the whole 4 by 2
// texture.
Bytes SampleBundle() {
    BundleWriter writer("content.sky");
    writer.AddTexture("sky", Bitmap(4, 2, {1, 2, 3}));
    writer.AddSprite("sky", "sky");
    writer.AddSprite("cloud", "sky", {1, 0, 2, 1}, {0, 1}, 50);
    Star star;
    star.points = {{1, 2}, {3.5f, -4}};
    writer.Add("sky", star);
    return writer.Finish();
}

TEST(Bundle, LoadsByNameAndTypeAndSharesWhatItLoaded) {
    const auto bundle = Bundle::FromBytes(SampleBundle());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Name(), "content.sky");
    // A name used by several assets is listed once.
    EXPECT_THAT(bundle->AssetNames(), ElementsAre("sky", "cloud"));

    const auto shape = bundle->Load<Shape>("sky");
    EXPECT_THAT(shape->points, ElementsAre(Vec2(1, 2), Vec2(3.5f, -4)));
    EXPECT_EQ(shape->Name(), "sky");
    // Asking by the base and by the exact class must give the same object, not two copies.
    EXPECT_EQ(bundle->Load<Star>("sky"), shape);
    EXPECT_FALSE(bundle->Load<Ring>("sky"));
    EXPECT_FALSE(bundle->Load<GpuTexture>("cloud"));

    const auto sprites = bundle->LoadAllSprites();
    ASSERT_THAT(sprites, SizeIs(2));
    EXPECT_EQ(sprites[0]->rect, (Rect{0, 0, 4, 2}));
    EXPECT_EQ(sprites[1]->rect, (Rect{1, 0, 2, 1}));
    EXPECT_EQ(sprites[1]->texture, bundle->Load<GpuTexture>("sky"));

    // Unloading ends loading through the bundle, but assets handed out earlier are shared and stay
    // usable, including the texture that a sprite holds.
    bundle->Unload();
    EXPECT_FALSE(bundle->Load<Shape>("sky"));
    EXPECT_EQ(sprites[1]->texture->Pixels().At(0, 0), Color32(1, 2, 3));
}

TEST(Bundle, BytesDependOnNeitherTheTimeNorItsZone) {
    const Bytes here = SampleBundle();
    // These are two little-endian words: the time 0x6000, hour 12 in its top five bits, and the
    // date 0x2821, which is 1980 + 20, month 1, day 1.
    EXPECT_EQ(ToHex(ByteView(here).subspan(10, 4)), "00602128"); // The first entry's date: noon on 1 January 2000.

    const char* zone = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> usualZone = zone ? std::optional<std::string>(zone) : std::nullopt;
    // In this notation -13 means 13 hours ahead of UTC, so noon UTC would already be the next day
    // there and a conversion to local time would change the bytes.
    setenv("TZ", "FAR-13", true);
    EXPECT_EQ(SampleBundle(), here);
    // The zone belongs to the whole process and must be put back for later tests. The check above
    // is an EXPECT, so a failure does not skip this.
    usualZone ? setenv("TZ", usualZone->c_str(), true) : unsetenv("TZ");
    tzset();
}

TEST(Bundle, DamageNeverYieldsWrongData) {
    Testing::CapturedLog log;
    const Bytes whole = SampleBundle();
    // Each cut-off prefix must be refused. A changed byte may be harmless, but then the assets
    // must load correctly: two points, the first one exact, and both sprites.
    for (std::size_t position = 0; position < whole.size(); ++position) {
        SCOPED_TRACE(position);
        EXPECT_FALSE(Bundle::FromBytes(ByteView(whole).first(position)));

        // Some bytes, such as those of a date, do not matter.
        Bytes damaged = whole;
        // XOR with a nonzero value changes the byte whatever it was, so no round tests undamaged
        // data by accident.
        damaged[position] ^= 0x55;
        if (const auto bundle = Bundle::FromBytes(damaged)) {
            EXPECT_THAT(bundle->Load<Shape>("sky"), Pointee(Field(&Shape::points, ElementsAre(Vec2(1, 2), _))));
            EXPECT_THAT(bundle->LoadAllSprites(), SizeIs(2));
        }
    }
}

TEST(Bundle, ForeignZipOrOneThatClaimsTooMuchIsNoBundle) {
    Zip foreign = Zip::Create();
    // The entry name looks like one of a bundle, but a valid zip with a plausible name is not
    // enough.
    foreign.Add("Texture/a", AsBytes("x"), false);
    EXPECT_FALSE(Bundle::FromBytes(std::move(foreign).Finish()));

    // The top byte of the first entry's size, in its own header and in the directory.
    Bytes huge = SampleBundle();
    // A zip entry's unpacked size takes bytes 22 to 25 of its own header and 24 to 27 of its
    // directory record, lowest byte first. Both copies are changed alike, to some 2 GB, so that
    // the claim is not caught merely because they disagree.
    huge[25] = huge[AsText(huge).find("PK\1\2") + 27] = 0x7F;
    EXPECT_FALSE(Bundle::FromBytes(huge));
}

TEST(Bundle, UnusableAssetIsLoggedAndSparesTheOthers) {
    Testing::CapturedLog log;
    BundleWriter writer("mixed");
    writer.AddTexture("good", Bitmap(1, 1));
    // The bundle opens with these bad assets inside; each one fails only when it is loaded.
    writer.AddEncodedTexture("noise", AsBytes("noise"));
    writer.AddSprite("orphan", "missing");
    // A point takes 8 bytes, so 7 cannot be a list of points. The 8 bytes of 0xFF below are the
    // right length for one point, but both its numbers are NaN.
    writer.AddRaw("Star", "ragged", PrintBson(Value::Object{{"points", Bytes(7)}}));
    writer.AddRaw("Star", "nan", PrintBson(Value::Object{{"points", Bytes(8, 0xFF)}}));
    // A second texture of the same name is refused at once, and the writer can still be finished
    // afterwards.
    EXPECT_THROW(writer.AddTexture("good", Bitmap(1, 1)), DataError);

    const auto bundle = Bundle::FromBytes(writer.Finish());
    EXPECT_FALSE(bundle->Load<GpuTexture>("noise"));
    EXPECT_FALSE(bundle->Load<Sprite>("orphan"));
    EXPECT_FALSE(bundle->Load<Shape>("ragged"));
    EXPECT_FALSE(bundle->Load<Shape>("nan"));
    EXPECT_EQ(log.Count("from the bundle \"mixed\""), 4);
    EXPECT_TRUE(bundle->Load<GpuTexture>("good"));
}

struct BundleCacheTest : Test {
    // Looks up the current cache on each call instead of keeping a reference, which a restart of
    // the engine could leave pointing at an old one.
    static BundleCache& Cache() { return BundleCache::Current(); }
    void PassDays(int days) { engine.GameClock().Advance(TimeSpan::FromDays(days)); }

    Testing::TestEngine engine;
    Bytes bytes = SampleBundle();
};

TEST_F(BundleCacheTest, EntryOutlastsARestartAndExpiresOnlyWhenUnused) {
    Cache().Store("https://a/x", bytes);
    engine.Restart();
    Cache().expiration = TimeSpan::FromDays(14);
    // The two addresses end alike, so the whole address must serve as the key.
    EXPECT_FALSE(Cache().Load("https://b/x"));
    // After two rounds 20 days have passed since storing, more than the 14 allowed, yet each load
    // starts the period afresh. The 15 unused days that follow end it, and the file goes too.
    for (int round = 0; round < 2; ++round) {
        PassDays(10);
        EXPECT_TRUE(Cache().Load("https://a/x"));
    }
    PassDays(15);
    EXPECT_FALSE(Cache().Load("https://a/x"));
    EXPECT_THAT(Files::List(Cache().Folder()), IsEmpty());
}

TEST_F(BundleCacheTest, FullCacheDropsWhatWasUsedLongestAgo) {
    // Room for two bundles. "first" is used again on day 2, so "second", last used on day 1, has
    // to make way for "third".
    Cache().maximumSize = std::ssize(bytes) * 2;
    Cache().Store("first", bytes);
    PassDays(1);
    Cache().Store("second", bytes);
    PassDays(1);
    Cache().Load("first");
    Cache().Store("third", bytes);
    // An entry larger than the whole cache must not push out the others, since it would not fit
    // even then.
    Cache().Store("too large", Bytes(bytes.size() * 3));

    EXPECT_TRUE(Cache().Load("first"));
    EXPECT_FALSE(Cache().Load("second"));
    EXPECT_TRUE(Cache().Load("third"));
}

TEST_F(BundleCacheTest, DamagedEntryOrFullDiskIsOnlyAMiss) {
    // Stored while writing still works, so the file exists but holds only 50 bytes. Loading it
    // gives a miss and also removes the file, which is why the folder ends up empty.
    Cache().Store("torn", ByteView(bytes).first(50));
    Files::FailWrites([](auto, const auto&) { return true; });
    Cache().Store("unwritten", bytes);

    EXPECT_FALSE(Cache().Load("torn"));
    EXPECT_FALSE(Cache().Load("unwritten"));
    EXPECT_THAT(Files::List(Cache().Folder()), IsEmpty());
    EXPECT_EQ(engine.log.Count("Bundle cache: Cannot write"), 1);
}

} // namespace
} // namespace Platform
