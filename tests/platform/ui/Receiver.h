#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/reflection/TypeDescription.h"

namespace uitest {

// Writes down every operation called on it, with its argument.
class Receiver : public engine::Component {
public:
    std::vector<std::string> calls;

    void Flag(bool on) { calls.push_back(on ? "Flag true" : "Flag false"); }
    void Count(int count) { calls.push_back("Count " + std::to_string(count)); }
    void Amount(float amount) { calls.push_back("Amount " + std::to_string(amount)); }
    void Name(std::string name) { calls.push_back("Name " + name); }
    void Ping() { calls.push_back("Ping"); }

    static void Describe(engine::TypeDescription<Receiver>& d) {
        d.Operation("Flag", &Receiver::Flag)
            .Operation("Count", &Receiver::Count)
            .Operation("Amount", &Receiver::Amount)
            .Operation("Name", &Receiver::Name)
            .Operation("Ping", &Receiver::Ping);
    }

    // Before any test adds one, so that data can name it.
    static void Register() { engine::ComponentRegistry::Instance().Register<Receiver>("Receiver"); }
};

}  // namespace uitest
