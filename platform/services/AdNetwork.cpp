/*
 * Names an ad network through a view of a string literal.
 */
#include "platform/services/AdNetwork.h"

namespace engine {

std::string_view AdNetworkName(AdNetwork network) {
    return network == AdNetwork::AdMob ? "AdMob" : "Vessa";
}

}  // namespace engine
