#include "app/GameHints.h"

#include "engine/core/FrontEndHints.h"
#include "parking/Collision_Handler.h"
#include "shell/UiTheme.h"

namespace app {

// The back key clicks the menus' back button and a popup's close, the
// level's pause and the pause panel's resume (parking's "OnResume",
// driving's "onResume").
void InstallFrontEndHints() {
    engine::FrontEndHints::Install({{"BackBtnFun", "Close", "OnPause", "OnResume", "onResume"},
                                    parking::Collision_Handler::kHurdleTag,
                                    shell::UiTheme::kMinTouch});
}

}  // namespace app
