// Hydrazoic acid, HN3, is no word of the vocabulary: a name with it fails,
// and the message names the hydrogen azide and azide forms, which read.
#include "salts/unreadpseudohalideacids.h"

#include <cstddef>

#include "xqsystem/xqerror.h"

namespace XqIUPAC {

void ExplainHydrazoicAcid(std::string_view name) {
  static constexpr std::string_view kWord = "hydrazoic";
  for (std::size_t at = 0; at + kWord.size() <= name.size(); ++at) {
    std::size_t i = 0;
    while (i < kWord.size() && (name[at + i] | 0x20) == kWord[i]) ++i;
    if (i < kWord.size()) continue;
    XqSystem::XqGlobalErrorHandler.Warning(
        "\"hydrazoic acid\" is not read: name it hydrogen azide, its salts by the azide word "
        "(sodium azide) and its esters as azides (methyl azide)\n");
    return;
  }
}

}  // namespace XqIUPAC
