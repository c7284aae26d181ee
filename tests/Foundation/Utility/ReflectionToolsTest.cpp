/*
 * Registers a small class by hand and then reaches its members through their names, as reflection
 * would. The fixture builds the engine, the object and the type description anew for each test.
 * One test follows successful calls and the log they leave, the other the ways a lookup can fail.
 */
#include "Foundation/Utility/ReflectionTools.h"

#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Workshop {

struct Brush {
    static int Double(int value) { return 2 * value; }
    void Widen(int amount) { width += amount; }
    [[nodiscard]] int Area() const { return width * width; }

    int width = 1;
};

} // namespace Workshop

namespace Utility {
namespace {

using Workshop::Brush;

class ReflectedBrush : public testing::Test {
protected:
    Testing::TestEngine engine;
    Brush brush;
    // Runs once per test, so registering the same type again must work. The chained calls have to
    // end in a reference that outlives the statement, because the fixture keeps it.
    const ReflectedType& type = ReflectionTools::Register(typeid(Brush))
                                    .AddMethod("Widen", &Brush::Widen)
                                    .AddMethod("Area", &Brush::Area)
                                    .AddStaticMethod("Double", &Brush::Double)
                                    .AddField("width", &Brush::width)
                                    .AddStaticProperty("Largest", [] { return 9; });
};

TEST_F(ReflectedBrush, MembersAreReachedByNameAndLogged) {
    // The lookup name joins namespace and class with a dot, not with "::". Comparing addresses
    // shows that the registered object itself comes back.
    EXPECT_EQ(&ReflectionTools::TryToGetType("Workshop.Brush"), &type);
    // The width goes from 1 to 3 by the field and to 5 by the method, which proves that both act
    // on the caller's object and not on a copy.
    ReflectionTools::SetFieldValue(type, &brush, "width", 3);
    ReflectionTools::InvokeMethod(type, &brush, "Widen", {2});
    EXPECT_EQ(std::any_cast<int>(ReflectionTools::GetFieldValue(type, &brush, "width")), 5);
    EXPECT_EQ(std::any_cast<int>(ReflectionTools::InvokeStaticMethod(type, "Double", {4})), 8);
    // ElementsAre demands exactly these lines in this order, so the log is compared before further
    // calls are made. Field lines carry the value, method lines do not, and the type appears
    // without its namespace.
    EXPECT_THAT(engine.log.Lines(), testing::ElementsAre("ReflectionTools.SetFieldValue: Brush.width = 3",
                                                         "ReflectionTools: Call method: Brush.Widen",
                                                         "ReflectionTools.GetFieldValue: Brush.width = 5",
                                                         "ReflectionTools: Call static method: Brush.Double"));
    EXPECT_EQ(std::any_cast<int>(ReflectionTools::InvokeMethod(type, &brush, "Area")), 25);
    EXPECT_EQ(std::any_cast<int>(ReflectionTools::GetStaticPropertyValue(type, "Largest")), 9);
}

TEST_F(ReflectedBrush, OnlyAMissingMethodIsForgiven) {
    // Names are case-sensitive. A method that is not found yields an empty result instead of an
    // exception.
    EXPECT_FALSE(ReflectionTools::InvokeMethod(type, &brush, "widen").has_value());
    // Here the method exists but its one argument is missing, which does throw.
    EXPECT_THROW(ReflectionTools::InvokeMethod(type, &brush, "Widen"), std::invalid_argument);
    EXPECT_THROW(ReflectionTools::GetFieldValue(type, &brush, "height"), std::invalid_argument);
    EXPECT_THROW(ReflectionTools::SetFieldValue(type, &brush, "height", 1), std::invalid_argument);
    EXPECT_THAT([] { ReflectionTools::TryToGetType("Pen"); },
                testing::ThrowsMessage<std::invalid_argument>("ReflectionTools: Cannot get Type \"Pen\""));
    // Unlike the log lines, this message gives the type's full name.
    EXPECT_THAT([&] { ReflectionTools::GetStaticPropertyValue(type, "Least"); },
                testing::ThrowsMessage<std::invalid_argument>(
                    "ReflectionTools: Cannot get PropertyInfo \"Least\" of Type \"Workshop.Brush\""));
}

} // namespace
} // namespace Utility
