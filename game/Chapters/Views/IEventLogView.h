#pragma once
// Game::IEventLogView — an entry of the day log that fills itself from a day event. The four
// entry views of the event kinds implement it (found on a template with GetComponent).
namespace Game {

struct DayEventConfig;

class IEventLogView {
 public:
  virtual ~IEventLogView() = default;
  virtual void SetEvent(DayEventConfig* dayEvent) = 0;
};

}  // namespace Game
