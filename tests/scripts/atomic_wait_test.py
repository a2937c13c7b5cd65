"""No code rests on C++20's atomic wait: GCC 12's libstdc++ for mingw-w64 has no platform wait, and there its latch,
barrier and semaphores can miss a wake-up. Tests wait through support/latch.h, and the program through a mutex and a
condition variable."""

import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
RESTING_ON_ATOMIC_WAIT = re.compile(
    r"#include <(latch|barrier|semaphore)>|std::(latch|barrier|counting_semaphore|binary_semaphore)\b"
    r"|\.(wait|notify_one|notify_all)\([^)]*memory_order|std::atomic_(wait|notify_one|notify_all)\b")


class AtomicWait(unittest.TestCase):
    def test_no_source_rests_on_it(self):
        found = [f"{path.relative_to(ROOT)}:{number}: {line.strip()}"
                 for folder in ("src", "tests", "bench") for path in sorted((ROOT / folder).rglob("*"))
                 if path.suffix in (".cpp", ".h")
                 for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1)
                 if RESTING_ON_ATOMIC_WAIT.search(line) and not line.lstrip().startswith("//")]
        self.assertEqual(found, [])


if __name__ == "__main__":
    unittest.main()
