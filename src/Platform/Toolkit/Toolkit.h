#pragma once

// The whole toolkit, for the files that build screens. A component includes only the headers that it uses.

#include "Platform/Toolkit/Builder/Containers.h"
#include "Platform/Toolkit/CanvasGroup.h"
#include "Platform/Toolkit/ClipMask.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "Platform/Toolkit/Controls/DropDown.h"
#include "Platform/Toolkit/Controls/TextInput.h"
#include "Platform/Toolkit/Controls/Toggle.h"
#include "Platform/Toolkit/Drawing/IconImage.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"
#include "Platform/Toolkit/Drawing/Text.h"
#include "Platform/Toolkit/Layout/Fitters.h"
#include "Platform/Toolkit/Layout/GridLayout.h"
#include "Platform/Toolkit/Layout/LayoutElement.h"
#include "Platform/Toolkit/Layout/LinearLayout.h"
