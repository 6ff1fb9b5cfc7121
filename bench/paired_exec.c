/* Times whole program runs, from exec to exit, of two commands taking turns, so that both see
   the same machine, and prints the median of each and their ratio.
   Usage: paired_exec RUNS INPUT_FILE PROGRAM_A PROGRAM_B */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double run_once(const char* program, const char* input) {
  struct timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t pid = fork();
  if (pid == 0) {
    int in = open(input, O_RDONLY);
    int out = open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    execl(program, program, (char*)NULL);
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  clock_gettime(CLOCK_MONOTONIC, &end);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fprintf(stderr, "%s failed\n", program);
    exit(1);
  }
  return (end.tv_sec - start.tv_sec) * 1e6 + (end.tv_nsec - start.tv_nsec) / 1e3;
}

static int compare(const void* a, const void* b) {
  double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

static double median(double* values, int count) {
  qsort(values, count, sizeof *values, compare);
  return count % 2 ? values[count / 2] : (values[count / 2 - 1] + values[count / 2]) / 2;
}

int main(int argc, char** argv) {
  if (argc != 5) {
    fprintf(stderr, "usage: %s RUNS INPUT_FILE PROGRAM_A PROGRAM_B\n", argv[0]);
    return 2;
  }
  int runs = atoi(argv[1]);
  if (runs < 1) return 2;
  double* a = malloc(sizeof(double) * runs);
  double* b = malloc(sizeof(double) * runs);
  for (int i = 0; i < 20; ++i) { /* warm the page cache and the CPU */
    run_once(argv[3], argv[2]);
    run_once(argv[4], argv[2]);
  }
  for (int i = 0; i < runs; ++i) {
    a[i] = run_once(argv[3], argv[2]);
    b[i] = run_once(argv[4], argv[2]);
  }
  double median_a = median(a, runs), median_b = median(b, runs);
  printf("%s: median %.1f us\n%s: median %.1f us\nratio %.3f\n", argv[3], median_a, argv[4],
         median_b, median_b / median_a);
  free(a);
  free(b);
  return 0;
}
