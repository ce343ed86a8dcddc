#!/usr/bin/env python3
"""Writes the islands' challenges from the difficulty table: challenge and
level templates, the list of islands, node previews and island pictures.
Runs after the card pictures exist under --out. Usage:
generate_curve.py --source <repo>/assets --table <repo>/tools/curve/islands.json --out <build>/assets"""

import sys

# Nothing may be written into the source tree, not even compiled modules.
sys.dont_write_bytecode = True

from assetgen.curvecli import main  # noqa: E402  (must follow the line above)

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
