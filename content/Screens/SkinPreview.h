// The big 3D picture of a skin that the skins shop, the island's skin reveal and the weekly event's panels share: the
// skin's head and tail stand far below the islands, where no other camera looks, and a camera of their own draws
// them into the picture each of those screens shows.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "game/Scripts/UI/PreviewSkinPanel.h"

namespace Zorvek::Content {

// Builds the preview, which hides itself once it has loaded the current skin, under `sceneRoot`.
Scripts::UI::PreviewSkinPanel& BuildSkinPreview(SceneObject& sceneRoot);

// A picture of what the preview's camera sees, laid out as `box` says under `parent`. Pictures that show at once
// are the same size, since the camera draws at the size it is shown at.
SceneObject& SkinPreviewPicture(SceneObject& parent, std::string name, const Scripts::UI::PreviewSkinPanel& preview,
                                const Box& box);

} // namespace Zorvek::Content
