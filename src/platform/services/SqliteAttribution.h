#pragma once
#include <memory>

#include "platform/services/Attribution.h"

namespace cp {

class ServiceDatabase;

// Attribution kept locally: tracked event tokens go to the service database shared with analytics.
class SqliteAttribution : public Attribution {
 public:
  explicit SqliteAttribution(std::shared_ptr<ServiceDatabase> database);

  // Fails (false, with an error line) when the settings hold no app token.
  bool Start(const AttributionSettings& settings) override;
  bool IsStarted() const override { return started; }
  void TrackEvent(const AttributionEvent& event) override;
  const AttributionSettings& Settings() const { return settings; }

 private:
  std::shared_ptr<ServiceDatabase> database;
  AttributionSettings settings;
  bool started = false;
};

}  // namespace cp
