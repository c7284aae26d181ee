/*
 * Edits one line of text while it has the focus. A press gives the focus and places the caret, and
 * each update then applies the keys before it decides whether the edit ends. `text` is UTF-8 but
 * `caretIndex` counts decoded characters, so edits are made on a decoded copy. Show() brings the
 * label, caret and placeholder in line with this state.
 */
#include "Platform/Toolkit/Controls/TextInput.h"

#include "Platform/Runtime/FrameTime.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Toolkit/Drawing/Text.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

bool AnyPointerWentDown() {
    return Input::WentDown(MouseButton::Left) ||
           std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

} // namespace

void TextInput::SetText(std::string_view value) {
    if (text == value)
        return;
    text = value;
    // A caret beyond the end of a shorter text would make the next insert throw.
    caretIndex = std::min(caretIndex, DecodeUtf8(text).size());
    Show();
    ValueChanged.Raise(std::string(text));
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    if (event.button != MouseButton::Left || !Responds())
        return;
    focused = true;
    // OnUpdate() may see this same press as a pointer that went down, and must not take it for one
    // elsewhere.
    pressedInFrame = FrameTime::FrameCount();

    const Box& line = label->OwnBox();
    const float x = line.ScreenToLocal(event.position).x - line.LocalRect().x;
    const std::size_t length = DecodeUtf8(text).size();
    caretIndex = 0;
    // Finds the gap nearest to the pointer: for a character from 20 to 30, a press at 24 lands
    // before it and one at 26 after it.
    while (caretIndex < length && (OffsetOf(caretIndex) + OffsetOf(caretIndex + 1)) / 2 < x)
        ++caretIndex;
    Show();
}

void TextInput::OnEnable() {
    Control::OnEnable();
    Show();
}

void TextInput::OnDisable() {
    // The focus is dropped here without raising EditEnded.
    focused = false;
    Control::OnDisable();
}

void TextInput::OnUpdate() {
    if (!focused)
        return;
    const bool pressedElsewhere = AnyPointerWentDown() && pressedInFrame != FrameTime::FrameCount();
    if (Responds())
        ReadKeys();
    // Asked again because a listener of ValueChanged may have changed it. Keys come first, so text
    // typed in the same frame as Enter still counts.
    if (pressedElsewhere || !Responds() || Input::WentDown(Key::Enter) || Input::WentDown(Key::Escape))
        EndEdit();
}

void TextInput::ReadKeys() {
    std::u32string characters = DecodeUtf8(text);
    std::u32string typed = DecodeUtf8(Input::TypedText());
    // Drops control characters such as tabs and line breaks, which keeps the text to one line.
    std::erase_if(typed, [](char32_t character) { return character < U' '; });
    characters.insert(caretIndex, typed);
    caretIndex += typed.size();

    if (Input::Typed(Key::Backspace) && caretIndex > 0)
        characters.erase(--caretIndex, 1);
    // Needs no check, as erasing at the very end removes nothing.
    if (Input::Typed(Key::Delete))
        characters.erase(caretIndex, 1);
    if (Input::Typed(Key::Left) && caretIndex > 0)
        --caretIndex;
    if (Input::Typed(Key::Right) && caretIndex < characters.size())
        ++caretIndex;
    if (Input::Typed(Key::Home))
        caretIndex = 0;
    if (Input::Typed(Key::End))
        caretIndex = characters.size();

    SetText(EncodeUtf8(characters));
    // SetText() does nothing if only the caret has moved.
    Show();
}

void TextInput::EndEdit() {
    focused = false;
    caretIndex = 0;
    Show();
    EditEnded.Raise(std::string(text));
}

void TextInput::Show() {
    if (placeholder)
        placeholder->SetActive(text.empty());
    if (!label || !caret)
        return;
    label->SetText(text);

    Box& line = label->OwnBox();
    Box& mark = caret->OwnBox();
    const float offset = OffsetOf(caretIndex);
    const float width = label->PreferredWidth() + mark.Width();
    const float room = line.Owner().Parent()->Require<Box>().Width();
    // The line slides only as far as the caret makes it, and leaves no gap at its end that it could fill.
    const float least = std::max(offset + mark.Width() - room, 0.0f);
    // With a room of 100, a width of 150, and a caret 2 wide at 120, the slide must lie between 22
    // and 50. A slide of 0 becomes 22, and one of 70 becomes 50.
    const float most = Clamp(width - room, 0, offset);
    line.Place(Axis::Horizontal, focused ? -Clamp(-line.OffsetMin().x, least, most) : 0, width);
    mark.Place(Axis::Horizontal, offset, mark.Width());
    caret->SetEnabled(focused);
}

float TextInput::OffsetOf(std::size_t index) const {
    return label->WidthOf(DecodeUtf8(text).substr(0, index));
}

} // namespace Platform
