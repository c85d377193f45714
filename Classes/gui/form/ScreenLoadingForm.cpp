/*
 * Loops a centred loading picture over the screen; the sheet must be loaded first, because the
 * picture's first frame comes from it.
 */
#include "Classes/gui/form/ScreenLoadingForm.h"

#include "Classes/gui/Screen.h"

bool ScreenLoadingForm::init() {
    Form::init();
    // The first frame lies on the animation's sheet.
    animations().loadAnimations("datas/picture/cartoon/loading/loading.xml");
    gui::Image* loadingImage = addImage(this, "loading1.png", onScreen(0, 0, ALIGN_CENTER));
    loadingImage->runAction(act::repeatForever(animations().getSequence("loadingAnimate")));
    return true;
}
