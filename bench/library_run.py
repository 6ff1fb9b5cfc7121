"""run_array of the Python module against sudoku-batch, on the same puzzles and all cores: a
million puzzles (the file's, repeated), the median wall time of interleaved rounds of each, and
their ratio. run_array is timed alone, on an array made beforehand; sudoku-batch as a whole job
on the same puzzles in a file, its output thrown away.
Usage: /usr/bin/python3 bench/library_run.py BUILD_DIR PUZZLE_FILE [COUNT [ROUNDS]]"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

import numpy as np

build, source = sys.argv[1], sys.argv[2]
count = int(sys.argv[3]) if len(sys.argv) > 3 else 1_000_000
rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 7
sys.path.insert(0, os.path.join(build, "python", "module"))
import sudoku_schedule  # noqa: E402

puzzles = [line[:81] for line in open(source) if len(line) >= 81]
puzzles = (puzzles * (count // len(puzzles) + 1))[:count]
with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as file:
    file.write("\n".join(puzzles) + "\n")
    name = file.name
cells = np.frombuffer("".join(puzzles).replace(".", "0").encode(), dtype=np.uint8) - ord("0")
cells = cells.reshape(count, 81)

batch_times, array_times = [], []
try:
    for _ in range(rounds):
        start = time.perf_counter()
        subprocess.run([os.path.join(build, "sudoku-batch"), name], stdout=subprocess.DEVNULL,
                       check=True)
        batch_times.append(time.perf_counter() - start)
        start = time.perf_counter()
        sudoku_schedule.run_array(cells)
        array_times.append(time.perf_counter() - start)
finally:
    os.unlink(name)
batch, array = statistics.median(batch_times), statistics.median(array_times)
print(f"{count} puzzles of {os.path.basename(source)}, {os.cpu_count()} cores, engine "
      f"{sudoku_schedule.engine()}, load {os.getloadavg()[0]:.1f}")
print(f"sudoku-batch {batch:.3f} s, run_array {array:.3f} s (medians of {rounds}): "
      f"run_array / sudoku-batch = {array / batch:.2f}")
