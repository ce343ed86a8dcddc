#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Toggle.h"

namespace zintra {

// The reset window: marks player slots for deletion. Nothing is deleted here;
// the start-up step of the next menu load deletes each marked slot.
class ResetZintra : public engine::Component {
public:
    engine::Handle<engine::Toggle> player1;
    engine::Handle<engine::Toggle> player2;
    engine::Handle<engine::Toggle> player3;

    static void Describe(engine::TypeDescription<ResetZintra>& d) {
        d.Field("player1", &ResetZintra::player1)
            .Field("player2", &ResetZintra::player2)
            .Field("player3", &ResetZintra::player3)
            .Operation("Reset", &ResetZintra::Reset)
            .Operation("Cancel", &ResetZintra::Cancel);
    }

    // A mark for each slot whose toggle is on, none for the others; closes.
    void Reset();
    // Withdraws every mark; closes.
    void Cancel();

private:
    engine::Sequence Closing();
};

}  // namespace zintra
