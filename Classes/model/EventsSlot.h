#pragma once

// The one listener of a kind of model events (CRTP base of each events interface): a controller
// above the models registers itself when it is made; until then the events go to a listener that
// does nothing, as there is no screen to show them. Not owned: a registered listener lives for the
// whole process. Main thread only.
template <class Events>
class EventsSlot {
public:
    // Never null.
    static Events* get() { return current(); }
    static void set(Events* events) { current() = events != nullptr ? events : &nobody(); }

private:
    static Events& nobody()
    {
        static Events events;
        return events;
    }
    static Events*& current()
    {
        static Events* events = &nobody();
        return events;
    }
};
