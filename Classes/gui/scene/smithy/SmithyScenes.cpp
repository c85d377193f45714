/*
 * Each scene creates its form in its constructor and keeps it in a watch.
 */
#include "Classes/gui/scene/smithy/SmithyScenes.h"

#include "Classes/gui/scene/smithy/ConsolidateForm.h"
#include "Classes/gui/scene/smithy/StrengthForm.h"

ConsolidateScene::ConsolidateScene() : m_form(createForm<ConsolidateForm>()) {}

StrengthScene::StrengthScene() : m_form(createForm<StrengthForm>()) {}
