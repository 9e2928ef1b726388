// The big 3D skin preview that the menu's shop, skin reveal and event panels share, as the tests of those screens
// look at it.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/Scripts/UI/PreviewSkinPanel.h"
#include "tests/support/App.h"

#include <gtest/gtest.h>

namespace Zorvek::Tests {

inline const Scripts::UI::PreviewSkinPanel& SkinPreview() {
    return Scenes::Root().Find("Skin Preview")->Require<Scripts::UI::PreviewSkinPanel>();
}

// The preview is up and shows `skin` as a prize is shown: in its own colours, never the shop's locked look.
inline void ExpectThePreviewShows(const App& app, const Scripts::Game::SkinSettings& skin) {
    EXPECT_TRUE(app.IsVisible("Skin Preview"));
    const Scripts::UI::PreviewSkinPanel& preview = SkinPreview();
    ASSERT_EQ(preview.CurrentSkin(), &skin);
    ASSERT_NE(preview.SnakeHead(), nullptr);
    ASSERT_NE(preview.SnakeTail(), nullptr);
    EXPECT_NE(preview.SnakeHead()->GetInChildren<MeshRenderer>()->Material().shading, Shading::Plain);
    EXPECT_EQ(preview.SnakeHead()->Get<Outline>(), nullptr);
}

} // namespace Zorvek::Tests
