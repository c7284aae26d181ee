#pragma once

#include "Platform/Toolkit/Toolkit.h"
#include "SharedUI/Layout/Theme.h"

#include <memory>
#include <string_view>

/// The words in which screens are written. Each adds to a parent and returns an Element to chain on; the comments name
/// the components that its Get() and its conversion to a Handle find.
namespace UI {

using Platform::Alignment;
using Platform::Axis;
using Platform::Column;
using Platform::Element;
using Platform::Gap;
using Platform::Grid;
using Platform::Icon;
using Platform::Panel;
using Platform::Row;
using Platform::ScrollPanel;
using Platform::Spacer;

// Surfaces.

/// A root Canvas, 1080 wide and from 1440 high. It is transparent: Fill() it where no camera should show.
Element PortraitScreen(Platform::Node& parent, std::string_view name, int sortOrder = 0);
/// A root Canvas that fills a desktop window, for the editors.
Element LandscapeScreen(Platform::Node& parent, std::string_view name, int sortOrder = 0);
/// A row of the bars' height, with margins; dock it or put it in a column.
Element Bar(Platform::Node& parent, std::string_view name);
/// A rounded white Image with a fine edge.
Element Card(Platform::Node& parent, std::string_view name);
/// A shade over its parent that takes all hits. Clicks on its children bubble to it, so put a dialog beside it.
Element Backdrop(Platform::Node& parent, std::string_view name = "Backdrop");
/// A Backdrop that is a Button and does not show presses.
Element BackdropButton(Platform::Node& parent, std::string_view name = "Backdrop");
/// A centred card that is a padded column, as high as its content.
Element DialogCard(Platform::Node& parent, std::string_view name);
/// A fine line across a column.
Element Divider(Platform::Node& parent);

// Text. Each is a centred Text that wraps, shrinks to fit and takes no hits.

Element Headline(Platform::Node& parent, std::string_view name, std::string_view text = {});
Element Title(Platform::Node& parent, std::string_view name, std::string_view text = {});
Element Label(Platform::Node& parent, std::string_view name, std::string_view text = {});
Element Caption(Platform::Node& parent, std::string_view name, std::string_view text = {});
/// A small accent pill, an Image, that is as wide as its Text.
Element Badge(Platform::Node& parent, std::string_view name, std::string_view text = {});

// Pictures. None takes hits.

/// A dark IconImage.
Element Symbol(Platform::Node& parent, std::string_view name, Icon icon, float size = Theme::ICON_SIZE);
/// A round Image.
Element Disc(Platform::Node& parent, std::string_view name, float size, Platform::Color color);
/// An Image that keeps its sprite's proportions. Without a sprite it is a white rectangle.
Element Picture(Platform::Node& parent, std::string_view name, std::shared_ptr<Platform::Sprite> sprite = nullptr);
/// The same, with a sprite from the resources.
Element Picture(Platform::Node& parent, std::string_view name, std::string_view resourcePath);
/// A RawImage.
Element TexturePicture(Platform::Node& parent, std::string_view name);
/// An arc that turns while it is visible.
Element Spinner(Platform::Node& parent, std::string_view name, float size = Theme::TOUCH_TARGET);

/// A track, and the Image in it whose fill amount shows progress.
struct MeterParts {
    Element track;
    Element fill;
};

MeterParts BarMeter(Platform::Node& parent, std::string_view name, float height = Theme::METER_HEIGHT);
MeterParts RingMeter(Platform::Node& parent, std::string_view name, float size, float width);

// Buttons. Each is a Button, with a Text or an IconImage in it.

/// A white disc.
Element IconButton(Platform::Node& parent, std::string_view name, Icon icon);
/// An icon alone, with a full touch target.
Element FlatIconButton(Platform::Node& parent, std::string_view name, Icon icon);
/// A white disc over a caption.
Element CaptionedIconButton(Platform::Node& parent, std::string_view name, Icon icon, std::string_view caption);
/// An accent pill, for the one thing that a screen suggests.
Element PrimaryButton(Platform::Node& parent, std::string_view name, std::string_view text);
Element PrimaryButton(Platform::Node& parent, std::string_view name, Icon icon, std::string_view text);
/// A white pill.
Element SecondaryButton(Platform::Node& parent, std::string_view name, std::string_view text);
Element SecondaryButton(Platform::Node& parent, std::string_view name, Icon icon, std::string_view text);
/// Accented words alone.
Element TextButton(Platform::Node& parent, std::string_view name, std::string_view text);

// Other controls.

/// A Toggle with a knob on a track.
Element Switch(Platform::Node& parent, std::string_view name);
/// A Toggle that is a whole line: its Text at the left and a switch at the right.
Element SwitchRow(Platform::Node& parent, std::string_view name, std::string_view text);
/// A Toggle that is a box with a tick, and its Text.
Element Checkbox(Platform::Node& parent, std::string_view name, std::string_view text);
/// A DropDown.
Element DropDownField(Platform::Node& parent, std::string_view name);
/// A TextInput.
Element TextField(Platform::Node& parent, std::string_view name, std::string_view placeholder = {});

} // namespace UI
