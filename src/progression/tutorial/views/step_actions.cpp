#include "progression/tutorial/views/tutorial_view.h"

namespace ct {

void TutorialView::ProcessTutorial() { } // PENDING
void TutorialView::CallbackTutorialClick() { } // PENDING

} // namespace ct
