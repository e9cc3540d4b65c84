#include "platform/file_chooser.h"

namespace ctplatform {

ChooserResult choose_wav_file() { return ChooserResult{std::nullopt, "not available"}; }

}  // namespace ctplatform
