/*
 * Enters WebManager in the component registry under a name of the same spelling.
 */
#include "net/NetComponents.h"

#include "net/WebManager.h"
#include "platform/ComponentRegistry.h"

namespace zintra {

void RegisterNetComponents() {
    engine::ComponentRegistry::Instance().Register<WebManager>("WebManager");
}

}  // namespace zintra
