#!/usr/bin/env python3
"""Generates the game's pictures, voices, sounds and deck templates from the
deck lists. Usage: generate_assets.py --source <repo>/assets --out <build>/assets"""

import sys

# Nothing may be written into the source tree, not even compiled modules.
sys.dont_write_bytecode = True

from assetgen.cli import main  # noqa: E402  (must follow the line above)

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
