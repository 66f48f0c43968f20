// Benchmarks live one file per area in this folder; benchmark_main provides main().
