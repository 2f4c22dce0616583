#pragma once
#include <string>

namespace cp {

// Start-up settings of the attribution service. The app token is a key: it comes from the services config
// and is never logged or stored.
struct AttributionSettings {
  std::string appToken;
  std::string environment = "sandbox";  // "sandbox" or "production"
  std::string logLevel = "info";
  bool eventBuffering = false;
  bool sendInBackground = false;
  bool launchDeferredDeeplink = true;
};

// An attribution event, made from its token alone (no revenue, no callback or partner parameters).
struct AttributionEvent {
  std::string token;
};

// The attribution service. Events tracked before a successful Start are dropped.
class Attribution {
 public:
  virtual ~Attribution() = default;

  // Starts the service; true when it runs afterwards (also when it had been started already).
  virtual bool Start(const AttributionSettings& settings) = 0;
  virtual bool IsStarted() const = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
};

}  // namespace cp
