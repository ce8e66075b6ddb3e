# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The vortena developers

# The two commands of the README: `make run` and `make test`. Both install any
# missing system packages first, then configure once and build incrementally.
BUILD_DIR ?= build
MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps build run test test-sanitize bench fuzz install package clean

all: build

deps:
	@scripts/install-deps

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: deps $(BUILD_DIR)/CMakeCache.txt
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY$$QT_QPA_PLATFORM" ]; then \
		echo "make run: no display to open the window on (DISPLAY is not set); run it in a desktop session or under xvfb-run"; \
		exit 1; \
	fi
	@cd $(BUILD_DIR)/src/app && ./vortena

# Installs the player, the demo quiz, the menu entry and the icon under PREFIX.
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A Debian package of what install installs, in $(BUILD_DIR): apt install ./vortena_*.deb.
package: build
	@cd $(BUILD_DIR) && cpack

# The tests run with a PulseAudio server of their own, whose null sink is its
# default and the sound tests' ear; a desktop's server is never used or touched.
test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen $(CURDIR)/scripts/with-sound-server \
		ctest --output-on-failure --parallel $(JOBS)

# The whole suite again, built with AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer into its own folder; a finding in our code fails the run.
# Steps are allowed VORTENA_TIME_FACTOR times longer, as sanitized code is slower.
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
test-sanitize: deps
	@[ -f $(SANITIZE_DIR)/CMakeCache.txt ] || cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	@cmake --build $(SANITIZE_DIR) --parallel $(JOBS)
	@cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen VORTENA_TIME_FACTOR=5 \
		ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		$(CURDIR)/scripts/with-sound-server ctest --output-on-failure --parallel $(JOBS)

STARTUP_RUNS ?= 15
# The offscreen platform's own 800×800 screen cannot hold the designed window.
OFFSCREEN = QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/tests/support/screen-1920x1080.json
bench: build
	@cmake --build $(BUILD_DIR) --parallel $(JOBS) --target vortena_benches
	@$(BUILD_DIR)/bench/bench_ttinistring
	@$(BUILD_DIR)/bench/bench_coldload
	@$(OFFSCREEN) $(BUILD_DIR)/bench/bench_fitquestion
	@$(OFFSCREEN) scripts/with-sound-server $(BUILD_DIR)/bench/bench_storylatency
	@$(OFFSCREEN) $(BUILD_DIR)/bench/bench_clicklatency
	@$(OFFSCREEN) $(BUILD_DIR)/bench/bench_soak
	@$(OFFSCREEN) $(BUILD_DIR)/bench/bench_teamgame
	@$(BUILD_DIR)/bench/bench_import
	@$(BUILD_DIR)/bench/bench_report
	@$(OFFSCREEN) $(BUILD_DIR)/bench/bench_picture
	@cd $(BUILD_DIR)/src/app && xvfb-run -a -s "-screen 0 1280x1024x24" \
		../../bench/bench_startup ./vortena ../../bench/bench_barewindow $(STARTUP_RUNS)
	@cd $(BUILD_DIR)/src/app && xvfb-run -a -s "-screen 0 1920x1080x24" \
		../../bench/bench_startup --presenter ./vortena $(STARTUP_RUNS)
	@$(OFFSCREEN) $(BUILD_DIR)/bench/bench_presenter
	@$(OFFSCREEN) scripts/with-sound-server $(BUILD_DIR)/bench/bench_buzzers
	@$(BUILD_DIR)/bench/bench_phonefairness
	@$(OFFSCREEN) scripts/with-sound-server $(BUILD_DIR)/bench/bench_phones
	@$(OFFSCREEN) scripts/with-sound-server $(BUILD_DIR)/bench/bench_phones --audience
	@$(OFFSCREEN) scripts/with-sound-server $(BUILD_DIR)/bench/bench_phones --hostile

# Runs the settings reader's fuzz target for FUZZ_SECONDS, then the player's
# for FUZZ_PLAYER_SECONDS, then the table import's, the saved game's and the
# SVG's for FUZZ_FILES_SECONDS each; findings land in build-fuzz/ as crash-*
# (and player-, table-, game-, svg-crash-*) files, to be kept as corpus files
# with their fixes.
FUZZ_SECONDS ?= 600
FUZZ_PLAYER_SECONDS ?= 1800
FUZZ_FILES_SECONDS ?= 300
FUZZ_DIR ?= build-fuzz
fuzz:
	@scripts/install-deps fuzz
	@[ -f $(FUZZ_DIR)/CMakeCache.txt ] || cmake -S . -B $(FUZZ_DIR) -DVORTENA_FUZZ=ON \
		-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	@cmake --build $(FUZZ_DIR) --parallel $(JOBS)
	@mkdir -p $(FUZZ_DIR)/corpus
	$(FUZZ_DIR)/fuzz/fuzz_ttinistring -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -timeout=10 \
		-artifact_prefix=$(FUZZ_DIR)/ $(FUZZ_DIR)/corpus tests/content/fixtures tests/content/fixtures/fuzz
	@mkdir -p $(FUZZ_DIR)/corpus-player
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
	$(FUZZ_DIR)/fuzz/fuzz_player -max_total_time=$(FUZZ_PLAYER_SECONDS) -max_len=16384 -timeout=20 -rss_limit_mb=4096 \
		-artifact_prefix=$(FUZZ_DIR)/player- $(FUZZ_DIR)/corpus-player tests/show/fixtures/malformed \
		tests/check/fixtures examples/demo
	@mkdir -p $(FUZZ_DIR)/corpus-table $(FUZZ_DIR)/corpus-game $(FUZZ_DIR)/corpus-svg
	$(FUZZ_DIR)/fuzz/fuzz_quiztable -max_total_time=$(FUZZ_FILES_SECONDS) -max_len=16384 -timeout=10 \
		-artifact_prefix=$(FUZZ_DIR)/table- $(FUZZ_DIR)/corpus-table tests/quizcsv/fixtures
	$(FUZZ_DIR)/fuzz/fuzz_gamefile -max_total_time=$(FUZZ_FILES_SECONDS) -max_len=16384 -timeout=10 \
		-artifact_prefix=$(FUZZ_DIR)/game- $(FUZZ_DIR)/corpus-game tests/game/fixtures
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
	$(FUZZ_DIR)/fuzz/fuzz_safesvg -max_total_time=$(FUZZ_FILES_SECONDS) -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
		-artifact_prefix=$(FUZZ_DIR)/svg- $(FUZZ_DIR)/corpus-svg tests/picture/fixtures/hostile

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR) $(SANITIZE_DIR)
