// Brings a loaded record from the layout it was written with up to the current one, step by step.
//
// Fields that an older record lacks load as zero; the steps fill those that need a value and convert those whose
// meaning has changed. To change the layout, raise LastVersion and add a step.
#pragma once

namespace core {

class Progress;

struct MigrationController {
  static constexpr int LastVersion = 17;

  static void PerformMigration(Progress& progress);

  // Brings the record up to `version`, through its step when it has one (most versions have none). True, and nothing
  // done, when `version` lies past LastVersion or below 0: the migration is over.
  static bool Migrate(int version, Progress& progress);
};

}  // namespace core
