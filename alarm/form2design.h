// SPDX-License-Identifier: MIT
#pragma once

// The alarm dialog as designed: the check box, the minutes box with its label,
// and OK and Annulla.

#include "platform/formdesign.h"

namespace zelvan {

const FormDesign &Form2Design();

} // namespace zelvan
