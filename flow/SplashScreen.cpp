/*
 * Holds the splash's completion hook; its body is empty and changes no state.
 */
#include "flow/SplashScreen.h"

void SplashScreen::OnAnimationComplete() {}
