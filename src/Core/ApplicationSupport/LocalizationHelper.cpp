/*
 * Loads the English text resource into one shared StringCollection, from which the header's
 * getters hand out references.
 */
#include "Core/ApplicationSupport/LocalizationHelper.h"

#include "Foundation/Utility/Serialization/JSON.h"
#include "Platform/Runtime/Global.h"

namespace ApplicationSupport {

namespace {

struct LoadedStrings {
    StringCollection strings = Utility::Serialization::JSON::FromTextAsset<StringCollection>("Localization/en");
};

} // namespace

// The quoted names are the keys looked up in the resource, so renaming one means renaming it there
// too.
void StringCollection::Fields(Platform::Archive& field) {
    field("hintPerVideoDescription", hintPerVideoDescription);
    field("fillsPerVideoDescription", fillsPerVideoDescription);
}

const StringCollection& LocalizationHelper::Strings() {
    return Platform::Global<LoadedStrings>().strings;
}

} // namespace ApplicationSupport
